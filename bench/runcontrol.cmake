# The run bar's Fast mode on a real precise QTimer at 3, 5, 10 and 100 ms for 10 s each, with and
# without catch-up: the steps made as a ratio to the nominal count (goal at 3 ms with catch-up:
# within 2 %).
suite_bench(NAME runcontrol SOURCES ${CMAKE_CURRENT_LIST_DIR}/runcontrol.cpp LIBS common_runcontrol_ui Qt6::Widgets)
