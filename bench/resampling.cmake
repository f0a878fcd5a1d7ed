# The randomisation test at 1920 x 1080: a Fast step with 100 values and 10 000 differences (goal
# under 16 ms) against the reallocation alone, and an animation tick (goal under 5 ms) against
# copying its pictures; the bootstrap's regression kind alike (20 pairs, 25 silver lines, 10 000
# resamples) against the resample and fit alone; the many-samples run (goal under 3 s) against drawing
# the same samples alone; the dancing samples' step (n 1500 in three groups) and Timer2 tick, the
# dancing scatterplots' step (n 1000 of 100 000, 49 memory lines) against their drawing alone;
# Tabulon Classic's dancing-samples step and tick against Tabulon's of the same run.
# Sampling for a proportion: a new population of 1 000 000 at clustering 3 (goal under 300 ms), a
# Fast sample with its lists and histogram (under 16 ms), a Step frame (under 5 ms).
suite_bench(NAME resampling SOURCES ${SUITE_ROOT}/bench/resampling.cpp LIBS stats_modules_resampling classic_modules_resampling_ui stats_modules_resampling_ui
            stats_modules_experiments_ui)
