# Tabulon Classic's proportion-sampling, random-numbers and ball-pool windows beside Tabulon's of
# the same run: a Fast step of each window on the same data with its repaint at 1920 x 1080 (goal
# under 16 ms), each against Tabulon's window and against the goal.
suite_bench(NAME classicwindows SOURCES ${SUITE_ROOT}/bench/classicwindows.cpp
  LIBS classic_modules_resampling_ui classic_modules_devices_ui
       "$<LINK_LIBRARY:WHOLE_ARCHIVE,stats_modules_resampling_ui>" "$<LINK_LIBRARY:WHOLE_ARCHIVE,stats_modules_devices_ui>"
       "$<LINK_LIBRARY:WHOLE_ARCHIVE,stats_modules_experiments_ui>")
