# One drag step of the Cournot duopoly window (the model, both graphs and the derivation written
# again) at 1920 x 1080 against a plain copy of both pictures, printed against a 16 ms frame.
suite_bench(NAME cournot SOURCES ${SUITE_ROOT}/bench/cournot.cpp LIBS stats_modules_experiments_ui)
