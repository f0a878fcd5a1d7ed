# Plotting's share of the graphing window's redraw: axes, grid and eight graphs into 1920 x 1080
# (goal under 10 ms at density 1) and one function through its computed points, with the share
# evaluating takes; 1000 points of sin(x)*x^2+1 on the evaluator's double road against muparser
# (double precision, Debian's libmuparser-dev, here only); --pictures=DIR writes sample pictures.
suite_bench(NAME plotting SOURCES ${CMAKE_CURRENT_LIST_DIR}/plotting.cpp LIBS graphing_graph Qt6::Widgets)
if(TARGET bench_plotting)
  pkg_check_modules(MUPARSER QUIET IMPORTED_TARGET muparser)
  if(MUPARSER_FOUND)
    target_link_libraries(bench_plotting PRIVATE PkgConfig::MUPARSER)
    target_compile_definitions(bench_plotting PRIVATE HAVE_MUPARSER=1)
  endif()
endif()
