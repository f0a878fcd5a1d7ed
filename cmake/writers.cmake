# Every file the programs write goes through the atomic save (scripts/writers.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME writers.atomic_save
         COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/scripts/writers.py" --root "${CMAKE_SOURCE_DIR}" --list)
