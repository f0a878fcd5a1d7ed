# Reading a 200-page question set and filling the player's tree (goal under 200 ms), and showing
# one fresh page (goal under 30 ms), and the editor's save of the set (goal under 200 ms), each
# against a plain reference in the same run.
suite_bench(NAME questionset SOURCES ${CMAKE_CURRENT_LIST_DIR}/questionset.cpp LIBS questions_ui)
