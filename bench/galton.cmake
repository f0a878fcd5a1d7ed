# The Galton board: one drawn ball on 12 rows with the bar chart and theory at 1920 x 1080
# (goal under 16 ms, aim 5 ms), 100 000 balls without drawing (goal under 50 ms) and the 4096
# routes of 12 lattice steps counted (goal under 50 ms), each beside its yardstick.
suite_bench(NAME galton SOURCES ${SUITE_ROOT}/bench/galton.cpp LIBS stats_modules_galton)
