# Evaluating a compiled formula over a million cases, as the data table computes a new variable;
# muparser (double precision) evaluates the same formula over the same cases for comparison.
suite_bench(NAME statsformula SOURCES ${SUITE_ROOT}/bench/statsformula.cpp LIBS stats_formula)
if(TARGET bench_statsformula)
  pkg_check_modules(MUPARSER QUIET IMPORTED_TARGET muparser)
  if(MUPARSER_FOUND)
    target_link_libraries(bench_statsformula PRIVATE PkgConfig::MUPARSER)
    target_compile_definitions(bench_statsformula PRIVATE HAVE_MUPARSER=1)
  endif()
endif()
