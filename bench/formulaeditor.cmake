# A keystroke in the formula editor re-lays-out and repaints a formula of 200 symbols (goal under 2 ms).
suite_bench(NAME formulaeditor SOURCES ${SUITE_ROOT}/bench/formulaeditor.cpp LIBS graphing_formula_ui)
