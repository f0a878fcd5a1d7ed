# The formula evaluator; muparser (double precision) runs the same formula for comparison.
suite_bench(NAME graphing_formula SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphing_formula.cpp LIBS graphing_formula)
if(TARGET bench_graphing_formula)
  pkg_check_modules(MUPARSER QUIET IMPORTED_TARGET muparser)
  if(MUPARSER_FOUND)
    target_link_libraries(bench_graphing_formula PRIVATE PkgConfig::MUPARSER)
    target_compile_definitions(bench_graphing_formula PRIVATE HAVE_MUPARSER=1)
  endif()
endif()
