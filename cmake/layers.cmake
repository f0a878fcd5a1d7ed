# The layering check (scripts/layers.py) as two tests: the tree itself, and the fixture tree of
# deliberately wrong includes, which must give exactly the breaches its expected.txt lists.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(_layers_qt "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}")
set(_layers_fixture "${CMAKE_SOURCE_DIR}/scripts/tests/layers")
add_test(NAME layering.tree
         COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/scripts/layers.py"
                 --root "${CMAKE_SOURCE_DIR}" --qt-headers "${_layers_qt}")
add_test(NAME layering.catches_wrong_includes
         COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/scripts/layers.py"
                 --root "${_layers_fixture}/tree" --qt-headers "${_layers_qt}"
                 --expect "${_layers_fixture}/expected.txt")
