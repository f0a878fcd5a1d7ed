# The dot plot window's model: stacking 2000 values over 20 ticks (goal under 50 ms) against the
# plain rounds, and the redraw after a click (goal under 16 ms) against the same with the dots
# stacked anew.
suite_bench(NAME dotplot SOURCES ${SUITE_ROOT}/bench/dotplot.cpp LIBS stats_charts Qt6::Gui)
