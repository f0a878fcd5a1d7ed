# Helpers shared by every folder of the tree.
#
#   suite_add_subdirs()                   add every direct sub-folder that has a CMakeLists.txt
#   suite_library(NAME <target> [SOURCES ...] [GLOB] LIBS ...)
#        one static library per folder; GLOB takes every *.cpp of the folder itself
#   suite_tests(PREFIX <p> LIBS ...)     one test program <p>_tests of every tests/*.cpp of the
#        folder, linked with testsupport (its main()), each gtest suite (or part of a large one)
#        run by ctest in a process of its own under the offscreen Qt platform
#   suite_fuzz(NAME <t> SOURCE <file> LIBS ...)  (called from fuzz/*.cmake)
#   suite_bench(NAME <t> SOURCES ... LIBS ...)   (called from bench/*.cmake)

set(SUITE_ROOT "${CMAKE_SOURCE_DIR}")

# Build speed (docs/architecture.md, "Build speed"). The optimiser, not the headers, takes most of
# a compile here, so the largest savings come from not optimising what is never timed and from
# compiling the inline code of Qt, GoogleTest and the standard library once per batch of files
# instead of once per file.
option(SUITE_UNITY "Compile the files of a target in batches (unity build)" ON)
set(SUITE_UNITY_BATCH_LIBRARY 6 CACHE STRING "Files per unity batch of a library")
set(SUITE_UNITY_BATCH_TESTS 8 CACHE STRING "Files per unity batch of a test, fuzz or benchmark program")
# The test programs' own code is checked, not timed: it is compiled for debugging, which takes a
# third of the time of -O2 and keeps every sanitizer check; the code under test keeps the build's
# optimisation.
set(SUITE_TEST_OPTIMIZE "-Og" CACHE STRING "Optimisation of the test programs' own sources")
# In the sanitizer tree the test programs' own sources check each memory access through a call
# into AddressSanitizer's run-time instead of inline: the same checks and the same reports, and
# code the compiler makes a sixth faster (gtest's assertions expand to many small accesses). The
# code under test keeps its inline checks.
set(_suite_test_sanitize "")
if(SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(_suite_test_sanitize --param=asan-instrumentation-with-call-threshold=0)
endif()
set(SUITE_TEST_SANITIZE_OPTIONS "${_suite_test_sanitize}" CACHE STRING
    "Sanitizer options of the test programs' own sources")

# The cases of a gtest suite one test process runs at most (cmake/gtestsuites.cmake); a larger
# suite is split into parts that ctest runs side by side. The tests of the costs file (the longest
# of a run) run alone.
set(SUITE_TEST_CHUNK 20 CACHE STRING "Most gtest cases of one suite run by one test process")
set(SUITE_TEST_COSTS "${SUITE_ROOT}/cmake/testorder/testcosts.txt")

# Files that still clash with a neighbour in a batch (a file-local name used twice, a using-directive
# that makes a later call ambiguous) compile on their own; cmake/unity-skip.txt lists them by their
# path from the root (a folder, written with a closing slash, stands for each file in it). Making the
# clashing names unique takes a file off the list.
file(STRINGS "${SUITE_ROOT}/cmake/unity-skip.txt" SUITE_UNITY_SKIP REGEX "^[^#]")
set_property(DIRECTORY "${SUITE_ROOT}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${SUITE_ROOT}/cmake/unity-skip.txt")

# lld links the sanitizer programs in a fraction of the default linker's time.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" SUITE_HAVE_LLD)
if(SUITE_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Precompiled headers: the standard library, Qt and GoogleTest headers nearly every file includes
# are parsed once per set of compile flags instead of once per batch. GCC takes a precompiled
# header only where the flags that shape it agree (-fPIC or -fPIE, -O, the sanitizers) and where
# every macro defined when it was made is defined the same way, so there is one carrier target
# per set: libraries (-fPIC, the build's optimisation), test programs (-fPIE, SUITE_TEST_OPTIMIZE),
# the fuzz targets' replay programs (-fPIE, the build's optimisation) and benchmarks (-fPIE,
# SUITE_BENCH_CHECK_OPTIONS), each with the Qt modules the target compiles
# against (none, Core, Gui, Widgets, Widgets and QtTest, the last with or without Qt Network).
# A target takes the carrier of the largest set whose macros it has (extra macros of its own do
# no harm). -Winvalid-pch (added by CMake) under -Werror stops the build where a header would not
# be used after all.
# Qt's keywords (slots, signals, emit) are macros in every file of a target that links Qt.
# Only the sanitizer tree (the one a clone builds whole) uses them: the -O3 builds stop with them
# on GCC 12's false stringop-overflow and array-bounds warnings in the standard string code,
# which the same builds without them do not give.
option(SUITE_PCH "Precompiled headers for the libraries, test programs and benchmarks" ON)
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR FUZZ OR NOT SANITIZE)
  set(SUITE_PCH OFF)
endif()
set(SUITE_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdlib> <cstring> <filesystem> <fstream>
    <functional> <limits> <map> <memory> <optional> <set> <sstream> <stdexcept> <string>
    <string_view> <utility> <vector>)
set(SUITE_PCH_CORE <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList>
    <QtCore/QTimer> <QtCore/QVariant>)
set(SUITE_PCH_GUI <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QPainter>)
set(SUITE_PCH_WIDGETS <QtGui/QAction> <QtGui/QMouseEvent> <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QDialog>
    <QtWidgets/QGridLayout> <QtWidgets/QGroupBox> <QtWidgets/QHBoxLayout> <QtWidgets/QLabel>
    <QtWidgets/QLineEdit> <QtWidgets/QMenu> <QtWidgets/QPushButton> <QtWidgets/QRadioButton>
    <QtWidgets/QSpinBox> <QtWidgets/QStackedWidget> <QtWidgets/QToolButton>
    <QtWidgets/QVBoxLayout> <QtWidgets/QWidget>)
set(SUITE_PCH_GTEST <gtest/gtest.h>)
set(SUITE_PCH_QTEST <QtTest/QTest>)
set(SUITE_PCH_BENCH <benchmark/benchmark.h>)
# The sanitizer tree only checks that the benchmarks build (scripts/bench times its own tree and
# never runs these): they compile unoptimised, without debugging information and without the
# sanitizers' checks, which nothing there would run (a third of a benchmark's compile). They still
# link with the sanitizers' run-time, which the instrumented libraries they use call.
set(SUITE_BENCH_CHECK_OPTIONS -O0 -g0 -fno-sanitize=all)

# The imported targets whose usage requirements reach the compile of `target`: its own links and,
# from them on, only what they pass on to their users.
function(_suite_compile_closure target out)
  get_target_property(_todo ${target} LINK_LIBRARIES)
  set(_seen "")
  while(_todo)
    list(POP_FRONT _todo _t)
    string(REGEX REPLACE "^\\$<LINK_LIBRARY:[^,]*,(.*)>$" "\\1" _t "${_t}")
    if(NOT _t OR _t MATCHES "^\\$<" OR _t IN_LIST _seen OR NOT TARGET ${_t})
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_ilibs ${_t} INTERFACE_LINK_LIBRARIES)
    if(_ilibs)
      list(APPEND _todo ${_ilibs})
    endif()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

# suite_pch_carrier_<kind>_<set>: an object library of one empty file that makes the header.
function(_suite_pch_carrier kind set out)
  set(_name suite_pch_${kind}_${set})
  set(${out} ${_name} PARENT_SCOPE)
  if(TARGET ${_name})
    return()
  endif()
  set(_src "${CMAKE_BINARY_DIR}/suite_pch/${_name}.cpp")
  if(NOT EXISTS "${_src}")
    file(WRITE "${_src}" "// The carrier of a precompiled header; it has no code of its own.\n")
  endif()
  add_library(${_name} OBJECT "${_src}")
  set_target_properties(${_name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  set(_headers ${SUITE_PCH_STD})
  if(set MATCHES "^(core|gui|widgets|qtest|qtestnet)$")
    list(APPEND _headers ${SUITE_PCH_CORE})
    target_link_libraries(${_name} PRIVATE Qt6::Core)
  endif()
  if(set MATCHES "^(gui|widgets|qtest|qtestnet)$")
    list(APPEND _headers ${SUITE_PCH_GUI})
    target_link_libraries(${_name} PRIVATE Qt6::Gui)
  endif()
  if(set MATCHES "^(widgets|qtest|qtestnet)$")
    list(APPEND _headers ${SUITE_PCH_WIDGETS})
    target_link_libraries(${_name} PRIVATE Qt6::Widgets)
  endif()
  if(set MATCHES "^qtest")
    list(APPEND _headers ${SUITE_PCH_QTEST})
    target_link_libraries(${_name} PRIVATE Qt6::Test)
  endif()
  if(set STREQUAL "qtestnet")
    # QtTest's header reads QT_NETWORK_LIB.
    target_link_libraries(${_name} PRIVATE Qt6::Network)
  endif()
  if(kind STREQUAL "tests")
    list(APPEND _headers ${SUITE_PCH_GTEST})
    target_link_libraries(${_name} PRIVATE GTest::gtest)
    # The flags of an executable's objects.
    set_target_properties(${_name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${_name} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE} ${SUITE_TEST_OPTIMIZE}
                                            ${SUITE_TEST_SANITIZE_OPTIONS})
  elseif(kind STREQUAL "fuzz")
    # The replay programs of the fuzz targets: the flags of an executable's objects.
    set_target_properties(${_name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${_name} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE})
  elseif(kind STREQUAL "bench")
    list(APPEND _headers ${SUITE_PCH_BENCH})
    target_link_libraries(${_name} PRIVATE benchmark::benchmark)
    set_target_properties(${_name} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${_name} PRIVATE ${CMAKE_CXX_COMPILE_OPTIONS_PIE} ${SUITE_BENCH_CHECK_OPTIONS})
  endif()
  target_precompile_headers(${_name} PRIVATE ${_headers})
endfunction()

function(_suite_precompiled_headers)
  foreach(_kind libraries tests fuzz bench)
    get_property(_targets GLOBAL PROPERTY SUITE_PCH_${_kind})
    foreach(_t IN LISTS _targets)
      _suite_compile_closure(${_t} _closure)
      if("Qt6::Widgets" IN_LIST _closure AND "Qt6::Test" IN_LIST _closure
         AND "Qt6::Network" IN_LIST _closure)
        set(_set qtestnet)
      elseif("Qt6::Widgets" IN_LIST _closure AND "Qt6::Test" IN_LIST _closure)
        set(_set qtest)
      elseif("Qt6::Widgets" IN_LIST _closure)
        set(_set widgets)
      elseif("Qt6::Gui" IN_LIST _closure)
        set(_set gui)
      elseif("Qt6::Core" IN_LIST _closure)
        set(_set core)
      else()
        set(_set std)
      endif()
      _suite_pch_carrier(${_kind} ${_set} _carrier)
      target_precompile_headers(${_t} REUSE_FROM ${_carrier})
    endforeach()
  endforeach()
endfunction()

if(SUITE_PCH)
  cmake_language(DEFER DIRECTORY "${SUITE_ROOT}" CALL _suite_precompiled_headers)
endif()

# suite_unity(<target> <batch size>): the target's files compile in batches of that many.
function(suite_unity target batch)
  if(NOT SUITE_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch}
                                             UNITY_BUILD_MODE BATCH)
  # In a batch every file but the batch's own is an included file, so GCC takes a fixture in an
  # anonymous namespace for one declared in a header (clang, of the fuzz tree, has no such warning).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  get_target_property(_sources ${target} SOURCES)
  foreach(_s IN LISTS _sources)
    cmake_path(ABSOLUTE_PATH _s BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE _abs)
    cmake_path(RELATIVE_PATH _abs BASE_DIRECTORY "${SUITE_ROOT}" OUTPUT_VARIABLE _rel)
    cmake_path(GET _rel PARENT_PATH _folder)
    if(_rel IN_LIST SUITE_UNITY_SKIP OR "${_folder}/" IN_LIST SUITE_UNITY_SKIP)
      set_source_files_properties(${_s} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

function(_suite_targets_below dir out)
  get_property(_targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(_sub IN LISTS _subdirs)
    _suite_targets_below("${_sub}" _more)
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

# Every target below the root that compiles sources of the tree (libraries, programs, tests, fuzz
# and bench programs, made by these helpers or by a plain add_library or add_executable).
function(_suite_compiled_targets out)
  _suite_targets_below("${SUITE_ROOT}" _targets)
  set(_compiled "")
  foreach(_t IN LISTS _targets)
    get_target_property(_type ${_t} TYPE)
    if(_type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      list(APPEND _compiled ${_t})
    endif()
  endforeach()
  set(${out} ${_compiled} PARENT_SCOPE)
endfunction()

# Moc runs only where it has something to do. CMAKE_AUTOMOC is on for the tree, but most
# libraries and test programs have no QObject class, and for each of them AUTOMOC still costs a
# scan step and the compile of an empty mocs_compilation.cpp with the sanitizers and the
# precompiled header. At the end of the configuration, when every target has all its sources,
# each library and program of the tree (made by suite_library, suite_tests or a plain
# add_executable) goes through suite_automoc_where_needed(<target>): it reads the files moc
# would scan (the target's sources and, beside each, the headers of the same base name, with or
# without _p) once each, and sets AUTOMOC OFF where none names a macro moc reads or includes a
# moc output. A source that is not a plain file of the tree (a generator expression, a generated
# file) keeps AUTOMOC on; one moc skips (SKIP_AUTOMOC, SKIP_AUTOGEN) is not read. A false match
# (the macro's name in a comment) only keeps a step that was there.
set(SUITE_MOC_REGEX "Q_(OBJECT|GADGET|NAMESPACE|ENUM|FLAG|PLUGIN_METADATA|INTERFACES)|#[ \t]*include[ \t]*[\"<][^\">]*(moc_[^\">]*\\.cpp|\\.moc)[\">]")
set(SUITE_MOC_HEADER_EXTENSIONS h hh h++ hm hpp hxx in txx)

function(suite_automoc_where_needed target)
  get_target_property(_automoc ${target} AUTOMOC)
  if(NOT _automoc)
    return()
  endif()
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_files "")
  set(_stems "")
  set(_folders "")
  foreach(_s IN LISTS _sources)
    if(_s MATCHES "\\$<")
      return()
    endif()
    if(NOT IS_ABSOLUTE "${_s}")
      set(_s "${_dir}/${_s}")
    endif()
    if(_s MATCHES "^(.*)/[^/]*\\.(c|cc|cpp|cxx|c\\+\\+|C|CPP|mm)$")
      set(_folder "${CMAKE_MATCH_1}")
    elseif(_s MATCHES "\\.(h|hh|h\\+\\+|hm|hpp|hxx|in|txx|H)$")
      set(_folder "")
    else()
      continue()
    endif()
    string(FIND "${_s}" "${CMAKE_BINARY_DIR}/" _in_build)
    if(_in_build EQUAL 0 OR NOT EXISTS "${_s}")
      get_source_file_property(_skip_moc "${_s}" TARGET_DIRECTORY ${target} SKIP_AUTOMOC)
      get_source_file_property(_skip_gen "${_s}" TARGET_DIRECTORY ${target} SKIP_AUTOGEN)
      if(_skip_moc OR _skip_gen)
        # Moc does not read it either (Qt's resource compiler output).
        continue()
      endif()
      get_source_file_property(_generated "${_s}" TARGET_DIRECTORY ${target} GENERATED)
      if(_generated OR NOT EXISTS "${_s}")
        return()
      endif()
    endif()
    list(APPEND _files "${_s}")
    if(_folder)
      string(REGEX REPLACE "\\.[^.]*$" "" _stem "${_s}")
      list(APPEND _stems "${_stem}")
      list(APPEND _folders "${_folder}")
    endif()
  endforeach()
  # The headers beside the sources: each folder is listed once, not each name tried in turn.
  list(REMOVE_DUPLICATES _folders)
  foreach(_folder IN LISTS _folders)
    list(TRANSFORM SUITE_MOC_HEADER_EXTENSIONS PREPEND "${_folder}/*." OUTPUT_VARIABLE _patterns)
    file(GLOB _headers LIST_DIRECTORIES false ${_patterns})
    foreach(_h IN LISTS _headers)
      string(REGEX REPLACE "\\.[^.]*$" "" _stem "${_h}")
      string(REGEX REPLACE "_p$" "" _public "${_stem}")
      if(_stem IN_LIST _stems OR _public IN_LIST _stems)
        list(APPEND _files "${_h}")
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES _files)
  foreach(_f IN LISTS _files)
    file(STRINGS "${_f}" _hit REGEX "${SUITE_MOC_REGEX}" LIMIT_COUNT 1)
    if(_hit)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

function(_suite_automoc_where_needed_everywhere)
  _suite_compiled_targets(_targets)
  foreach(_t IN LISTS _targets)
    suite_automoc_where_needed(${_t})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${SUITE_ROOT}" CALL _suite_automoc_where_needed_everywhere)

macro(suite_add_subdirs)
  file(GLOB _suite_children LIST_DIRECTORIES true RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
       "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT _suite_children)
  foreach(_child IN LISTS _suite_children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${_child}"
       AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt"
       AND NOT _child STREQUAL "tests")
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

function(suite_library)
  cmake_parse_arguments(L "GLOB" "NAME" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  set(_src ${L_SOURCES})
  if(L_GLOB)
    file(GLOB _globbed CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    list(APPEND _src ${_globbed})
  endif()
  if(NOT _src)
    # A folder whose first source is still to come builds as an empty library.
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${L_NAME}_empty.cpp" "")
    set(_src "${CMAKE_CURRENT_BINARY_DIR}/${L_NAME}_empty.cpp")
  endif()
  add_library(${L_NAME} STATIC ${_src})
  suite_unity(${L_NAME} ${SUITE_UNITY_BATCH_LIBRARY})
  set_property(GLOBAL APPEND PROPERTY SUITE_PCH_libraries ${L_NAME})
  # Headers are included by their path from the root: #include "platform/rtl/rtl.h"
  target_include_directories(${L_NAME} PUBLIC "${SUITE_ROOT}")
  target_link_libraries(${L_NAME} PUBLIC ${L_LIBS} ${L_PUBLIC_LIBS})
endfunction()

# suite_program_icon(<program> <out-var>): the program's PNG icons (desktop/icons/<N>x<N>/<program>.png,
# made by scripts/icons) as the resource ":/icons/<program>/<N>.png" that common::UseProgramIcon
# reads. <out-var> gets the source to build into the library that starts the program; its start
# calls Q_INIT_RESOURCE(icon_<program>), '-' written '_', so that the linker keeps the resource.
set(SUITE_ICON_SIZES 16 24 32 48 64 128 256)
function(suite_program_icon program out)
  string(REPLACE "-" "_" _name "icon_${program}")
  set(_text "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/icons/${program}\">\n")
  foreach(_n IN LISTS SUITE_ICON_SIZES)
    string(APPEND _text "    <file alias=\"${_n}.png\">${SUITE_ROOT}/desktop/icons/${_n}x${_n}/${program}.png</file>\n")
  endforeach()
  string(APPEND _text "</qresource>\n</RCC>\n")
  set(_qrc "${CMAKE_CURRENT_BINARY_DIR}/${_name}.qrc")
  file(CONFIGURE OUTPUT "${_qrc}" CONTENT "${_text}" @ONLY)
  qt_add_resources(_sources "${_qrc}")
  set(${out} ${_sources} PARENT_SCOPE)
endfunction()

function(suite_tests)
  if(NOT BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "PREFIX" "LIBS;EXTRA_SOURCES" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT _tests)
    return()
  endif()
  # One program for the folder: one link step however many test files it grows.
  set(_exe "${T_PREFIX}_tests")
  add_executable(${_exe} ${_tests} ${T_EXTRA_SOURCES})
  suite_unity(${_exe} ${SUITE_UNITY_BATCH_TESTS})
  target_compile_options(${_exe} PRIVATE ${SUITE_TEST_OPTIMIZE} ${SUITE_TEST_SANITIZE_OPTIONS})
  set_property(GLOBAL APPEND PROPERTY SUITE_PCH_tests ${_exe})
  # testsupport brings main(); testsupport_ui (Widgets) is added at the end of the configuration
  # to the programs that link Qt Widgets anyway, so that Widgets-free tests stay so.
  set_property(GLOBAL APPEND PROPERTY SUITE_TEST_PROGRAMS ${_exe})
  get_property(_deferred GLOBAL PROPERTY SUITE_TEST_UI_DEFERRED)
  if(NOT _deferred)
    set_property(GLOBAL PROPERTY SUITE_TEST_UI_DEFERRED ON)
    cmake_language(DEFER DIRECTORY "${SUITE_ROOT}" CALL _suite_link_test_ui)
  endif()
  target_link_libraries(${_exe} PRIVATE ${T_LIBS} testsupport GTest::gtest GTest::gmock)
  target_include_directories(${_exe} PRIVATE "${SUITE_ROOT}")
  # The folder relative to the root (testsupport/paths.h): no absolute path, so that clones in
  # other folders share the compiler cache.
  file(RELATIVE_PATH _folder "${SUITE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(${_exe} PRIVATE SUITE_TEST_FOLDER="${_folder}")
  # The program lists its tests right after its link, beside the other build steps: listed when
  # ctest starts, the 130-odd programs took 20 s one after another on two cores, the second idle.
  # ctest runs a process per suite (or part of a large suite) and one per long test
  # (cmake/gtestsuites.cmake).
  set(_base "${CMAKE_CURRENT_BINARY_DIR}/${_exe}")
  set(_settings
      -D "LIST_FILE=${_base}_list.txt"
      -D "CTEST_FILE=${_base}_ctest.cmake"
      -D "PREFIX=${_exe}."
      -D "WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
      -D "ENVIRONMENT=QT_QPA_PLATFORM=offscreen"
      -D "COSTS_FILE=${SUITE_TEST_COSTS}"
      -D "CHUNK=${SUITE_TEST_CHUNK}")
  add_custom_command(TARGET ${_exe} POST_BUILD
    BYPRODUCTS "${_base}_list.txt" "${_base}_ctest.cmake"
    COMMAND "${CMAKE_COMMAND}" -D "TEST_EXECUTABLE=$<TARGET_FILE:${_exe}>" -D DISCOVERY_TIMEOUT=60
            ${_settings} -P "${SUITE_ROOT}/cmake/gtestsuites.cmake"
    VERBATIM)
  # Read by ctest as it starts: the tests, made again from the saved list when the costs file
  # changed after the program's link.
  file(GENERATE OUTPUT "${_base}_include.cmake" CONTENT
"if(EXISTS [=[${_base}_ctest.cmake]=])
  if([=[${SUITE_TEST_COSTS}]=] IS_NEWER_THAN [=[${_base}_ctest.cmake]=])
    set(LIST_FILE [=[${_base}_list.txt]=])
    set(CTEST_FILE [=[${_base}_ctest.cmake]=])
    set(PREFIX [=[${_exe}.]=])
    set(WORKING_DIR [=[${CMAKE_CURRENT_BINARY_DIR}]=])
    set(ENVIRONMENT [=[QT_QPA_PLATFORM=offscreen]=])
    set(COSTS_FILE [=[${SUITE_TEST_COSTS}]=])
    set(CHUNK ${SUITE_TEST_CHUNK})
    set(TEST_PROGRAM [=[$<TARGET_FILE:${_exe}>]=])
    include([=[${SUITE_ROOT}/cmake/gtestsuites.cmake]=])
    gtestsuites_write()
  endif()
  include([=[${_base}_ctest.cmake]=])
else()
  add_test(${_exe}_NOT_BUILT ${_exe}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_base}_include.cmake")
endfunction()

if(BUILD_TESTS)
  # What the tests of one program's listing come to (cmake/gtestsuites.cmake).
  add_test(NAME testprocesses.per_suite
           COMMAND "${CMAKE_COMMAND}" -D "WORK=${CMAKE_BINARY_DIR}/testprocesses"
                   -P "${SUITE_ROOT}/cmake/gtestsuites_check.cmake")
endif()

# True in `out` when `target` links Qt Widgets, directly or through the libraries it links.
function(_suite_links_widgets target out)
  set(_todo ${target})
  set(_seen "")
  set(_found FALSE)
  while(_todo AND NOT _found)
    list(POP_FRONT _todo _t)
    if(_t IN_LIST _seen OR NOT TARGET ${_t})
      continue()
    endif()
    list(APPEND _seen ${_t})
    get_target_property(_imported ${_t} IMPORTED)
    if(_t STREQUAL "Qt6::Widgets")
      set(_found TRUE)
    elseif(NOT _imported)
      get_target_property(_libs ${_t} LINK_LIBRARIES)
      get_target_property(_ilibs ${_t} INTERFACE_LINK_LIBRARIES)
      foreach(_l IN LISTS _libs _ilibs)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _l "${_l}")
        if(_l AND NOT _l MATCHES "-NOTFOUND$")
          list(APPEND _todo ${_l})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${out} ${_found} PARENT_SCOPE)
endfunction()

function(_suite_link_test_ui)
  get_property(_programs GLOBAL PROPERTY SUITE_TEST_PROGRAMS)
  foreach(_exe IN LISTS _programs)
    _suite_links_widgets(${_exe} _widgets)
    if(_widgets)
      target_link_libraries(${_exe} PRIVATE testsupport_ui)
    endif()
  endforeach()
endfunction()

function(suite_fuzz)
  cmake_parse_arguments(F "" "NAME;SOURCE" "LIBS" ${ARGN})
  set(_exe "fuzz_${F_NAME}")
  if(FUZZ)
    add_executable(${_exe} "${F_SOURCE}")
    target_link_options(${_exe} PRIVATE -fsanitize=fuzzer)
  else()
    # The replay driver is compiled once for every target.
    if(NOT TARGET suite_fuzz_replay_main)
      add_library(suite_fuzz_replay_main OBJECT "${SUITE_ROOT}/fuzz/replay_main.cpp")
      set_target_properties(suite_fuzz_replay_main PROPERTIES AUTOMOC OFF)
    endif()
    add_executable(${_exe} "${F_SOURCE}" $<TARGET_OBJECTS:suite_fuzz_replay_main>)
    set_property(GLOBAL APPEND PROPERTY SUITE_PCH_fuzz ${_exe})
    if(BUILD_TESTS)
      add_test(NAME fuzz_replay.${F_NAME}
               COMMAND ${_exe} "${SUITE_ROOT}/fuzz/corpus/${F_NAME}")
      set_tests_properties(fuzz_replay.${F_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
  endif()
  # No fuzz target has a QObject class of its own (one it needs lives in a library): no moc step.
  set_target_properties(${_exe} PROPERTIES AUTOMOC OFF)
  target_include_directories(${_exe} PRIVATE "${SUITE_ROOT}")
  target_link_libraries(${_exe} PRIVATE ${F_LIBS})
endfunction()

function(suite_bench)
  if(NOT BUILD_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(bench_${B_NAME} ${B_SOURCES})
  # No benchmark has a QObject class of its own (one it needs lives in a library): no moc step.
  set_target_properties(bench_${B_NAME} PROPERTIES AUTOMOC OFF)
  if(SANITIZE)
    target_compile_options(bench_${B_NAME} PRIVATE ${SUITE_BENCH_CHECK_OPTIONS})
    target_link_options(bench_${B_NAME} PRIVATE -Wl,--strip-debug)
    set_property(GLOBAL APPEND PROPERTY SUITE_PCH_bench bench_${B_NAME})
  endif()
  target_include_directories(bench_${B_NAME} PRIVATE "${SUITE_ROOT}")
  target_link_libraries(bench_${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# ---------------------------------------------------------------------------------------------
# Warnings in our code fail the build. At the end of the configuration every target the tree
# compiles (libraries, programs, tests, fuzz and bench programs, made by these helpers or by a
# plain add_executable) gets -Werror, so a new warning anywhere in our sources stops the build.
# Nothing of another project is compiled here: Qt, GoogleTest and the other libraries come in
# through imported targets as system headers, whose warnings the compiler does not report.
# -DSUITE_WERROR=OFF shows the warnings without failing (for trying a newer compiler).
option(SUITE_WERROR "Warnings in the tree's own code fail the build" ON)

function(_suite_warnings_fail_the_build)
  _suite_compiled_targets(_targets)
  foreach(_t IN LISTS _targets)
    target_compile_options(${_t} PRIVATE -Werror)
  endforeach()
endfunction()

if(SUITE_WERROR)
  cmake_language(DEFER DIRECTORY "${SUITE_ROOT}" CALL _suite_warnings_fail_the_build)
  if(BUILD_TESTS)
    # The rule's own test: a source with an unused variable, built on its own, must stop there.
    add_library(suite_warning_probe STATIC EXCLUDE_FROM_ALL "${SUITE_ROOT}/testsupport/data/warningprobe.cpp")
    add_test(NAME warnings.fail_the_build
             COMMAND "${CMAKE_COMMAND}" --build "${CMAKE_BINARY_DIR}" --target suite_warning_probe)
    set_tests_properties(warnings.fail_the_build PROPERTIES
                         PASS_REGULAR_EXPRESSION "-Werror=unused-variable")
  endif()
endif()
