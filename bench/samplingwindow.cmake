# The sampling-distribution window: a normal-mode step at sample size 1000 (stock refill, a falling
# frame and the distribution chart at 1920 x 1080) against its 1000 draws alone, goal 16 ms; a turbo
# run of 1000 samples of 6 against their draws alone; the Classic windows' normal steps (one and two
# populations) against Tabulon's, and the one-population run's resident growth per sample.
suite_bench(NAME samplingwindow SOURCES ${CMAKE_CURRENT_LIST_DIR}/samplingwindow.cpp LIBS stats_modules_sampling classic_modules_sampling Qt6::Gui)
