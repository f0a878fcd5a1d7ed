# The screening experiment over 100 000 persons with the repaint of a 1920 x 1080 grid (goal under
# a 16 ms frame) against the same 200 000 draws of the program's generator alone.
suite_bench(NAME screening SOURCES ${SUITE_ROOT}/bench/screening.cpp LIBS classic_modules_screening_ui)
