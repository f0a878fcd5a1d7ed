# The ball pool's Fast step (1000 balls without replacement from 10 000, recorded, with the grid's
# cells and the histogram over 10 000 experiments; goal under 16 ms) and a spinner frame (goal
# under 5 ms), each beside its yardstick in the same run; the random-numbers window's Fast step
# (16 ms), its "1000 X" (100 ms) and its preview pages (10 ms each); the guessing game's set-up pictures of
# its three pages (16 ms), its "1000 X" (50 ms, beside the bare 201 000 draws) and an animation
# tick that lands 100 draws (16 ms); one hypergeometric number of a sample of 500 million (1 ms)
# beside one of a thousand drawn a unit at a time.
suite_bench(NAME devices SOURCES ${SUITE_ROOT}/bench/devices.cpp LIBS stats_modules_devices)
