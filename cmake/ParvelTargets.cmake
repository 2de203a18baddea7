# Each subsystem folder is one static library made of every source in it,
# so adding a file needs no edit of a shared list.
#
# parvel_library(NAME <target> [DIR <dir>] [QT <components...>] [DEPS <targets...>])
# Automoc with Ninja reruns when a list file of the target's folder changes,
# but not when a re-glob adds a header with Q_OBJECT to the target. Reading a
# generated list file that names the sources, rewritten only when the list
# changes, makes the autogen step run again whenever the sources change.
function(parvel_autogen_tracks_sources target sources)
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.cmake")
  string(REPLACE ";" "\n# " _content "${sources}")
  file(CONFIGURE OUTPUT "${_list}" CONTENT "# ${_content}\n" @ONLY)
  include("${_list}")
endfunction()

# A target's sources compile in batches, each batch one translation unit
# (unity build): a sanitized debug compile spends most of its time on the
# Qt and GoogleTest headers and what they instantiate, which a batch does
# once for all its files. A batch of 16 costs about as much as two single
# files. Names at file scope (anonymous namespaces, statics) must therefore
# be unique within a target.
#
# Without unity builds every file is compiled alone, and each target then
# precompiles the Qt and GoogleTest headers nearly all its files include
# (unless PARVEL_PCH is OFF). Within a batch a precompiled header saves
# less than it costs to make. -DPARVEL_UNITY=OFF -DPARVEL_PCH=OFF compiles
# each file alone with nothing in front of it: the check that every file
# includes what it uses.
option(PARVEL_UNITY "Compile each target's sources in batches (unity build)" ON)
set(PARVEL_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per batch of a unity build")
option(PARVEL_PCH "Precompile the common Qt and GoogleTest headers when not building in batches" ON)
set(_parvel_pch_core <QByteArray> <QList> <QMap> <QObject> <QString> <QStringList> <QVariant>
    <functional> <memory> <optional> <vector>)
set(_parvel_pch_widgets ${_parvel_pch_core} <QApplication> <QCheckBox> <QComboBox> <QGridLayout>
    <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QPushButton> <QTreeWidget> <QVBoxLayout> <QWidget>)

# parvel_precompile(<target> CORE|WIDGETS [TEST])
function(parvel_precompile target kind)
  if(PARVEL_UNITY OR NOT PARVEL_PCH)
    return()
  endif()
  if(kind STREQUAL "WIDGETS")
    set(_headers ${_parvel_pch_widgets})
  else()
    set(_headers ${_parvel_pch_core})
  endif()
  if(ARGN)
    list(APPEND _headers <gtest/gtest.h>)
    if(kind STREQUAL "WIDGETS")
      list(APPEND _headers <QSignalSpy> <QTest>)
    endif()
  endif()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()

# parvel_unity(<target>): the target's sources in batches (see above).
function(parvel_unity target)
  if(PARVEL_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PARVEL_UNITY_BATCH_SIZE})
    # In a batch each file is an included file, so GCC takes a test fixture in
    # a file's anonymous namespace as a header's type leaking into another
    # unit. Compiled alone the same code is fine.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

function(parvel_library)
  cmake_parse_arguments(ARG "" "NAME;DIR" "QT;DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS
       "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h" "${ARG_DIR}/*.qrc")
  # A subsystem that has no sources yet is an interface target, so that
  # its dependants link against it unchanged once it gets some.
  set(_scope PUBLIC)
  if(_sources)
    add_library(${ARG_NAME} STATIC ${_sources})
    parvel_autogen_tracks_sources(${ARG_NAME} "${_sources}")
  else()
    add_library(${ARG_NAME} INTERFACE)
    set(_scope INTERFACE)
  endif()
  target_include_directories(${ARG_NAME} ${_scope} "${PROJECT_SOURCE_DIR}/src")
  foreach(_qt IN LISTS ARG_QT)
    target_link_libraries(${ARG_NAME} ${_scope} Qt6::${_qt})
  endforeach()
  if(ARG_DEPS)
    target_link_libraries(${ARG_NAME} ${_scope} ${ARG_DEPS})
  endif()
  if(_sources)
    if("Widgets" IN_LIST ARG_QT)
      parvel_precompile(${ARG_NAME} WIDGETS)
    elseif("Core" IN_LIST ARG_QT)
      parvel_precompile(${ARG_NAME} CORE)
    endif()
    parvel_unity(${ARG_NAME})
  endif()
endfunction()

# One GoogleTest executable per subsystem, made of every source in its folder.
# CORE: the code under test has no windows; the program runs under a
# QCoreApplication and a test checks that it links neither QtGui nor QtWidgets.
# Each program runs as one ctest test, whole and in shuffled order
# (<target>.whole_shuffled), so that a test that depends on what ran before
# it fails; the output names the seed, and GTEST_RANDOM_SEED=<seed> repeats
# that order. The test main gives every test the start it would have in a
# process of its own (no stored settings), so the tests share one process:
# starting a sanitized Qt program takes longer than most tests do. With
# PARVEL_TEST_EACH_ALONE=ON every test also runs as a ctest test in a
# process of its own (ctest -R <Suite.Name>).
#
# DATA names the fixture folder (default <dir>/data). COST puts a program
# that runs long (mostly waiting for timers) first in ctest's queue, so that
# on two cores it does not start last.
#
# parvel_test(NAME <target> [CORE] [DIR <dir>] [DATA <dir>] [COST <n>] [DEPS <targets...>])
option(PARVEL_TEST_EACH_ALONE "Also run every GoogleTest test as a ctest test in a process of its own" OFF)

function(parvel_test)
  cmake_parse_arguments(ARG "CORE" "NAME;DIR;DATA;COST" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  if(NOT ARG_DATA)
    set(ARG_DATA "${ARG_DIR}/data")
  endif()
  file(GLOB _sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h" "${ARG_DIR}/*.qrc")
  if(NOT _sources)
    return()
  endif()
  add_executable(${ARG_NAME} ${_sources})
  parvel_autogen_tracks_sources(${ARG_NAME} "${_sources}")
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  if(ARG_CORE)
    set(_main testmain_core)
  else()
    set(_main testmain_widgets)
  endif()
  target_link_libraries(${ARG_NAME} PRIVATE ${_main} GTest::gtest ${ARG_DEPS})
  if(ARG_CORE)
    parvel_precompile(${ARG_NAME} CORE TEST)
  else()
    parvel_precompile(${ARG_NAME} WIDGETS TEST)
  endif()
  parvel_unity(${ARG_NAME})
  target_compile_definitions(${ARG_NAME} PRIVATE
    PARVEL_BIN_DIR="${PARVEL_BIN_DIR}"
    PARVEL_TEST_DATA_DIR="${ARG_DATA}"
    PARVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(_environment
    "QT_QPA_PLATFORM=offscreen"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
  if(PARVEL_TEST_EACH_ALONE)
    gtest_discover_tests(${ARG_NAME}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "${_environment}")
  endif()
  add_test(NAME ${ARG_NAME}.whole_shuffled COMMAND ${ARG_NAME} --gtest_shuffle)
  # A whole program takes longer than the single test the preset's timeout is meant for.
  set_tests_properties(${ARG_NAME}.whole_shuffled PROPERTIES ENVIRONMENT "${_environment}" TIMEOUT 900)
  if(ARG_COST)
    set_tests_properties(${ARG_NAME}.whole_shuffled PROPERTIES COST ${ARG_COST})
  endif()
  if(ARG_CORE)
    add_test(NAME ${ARG_NAME}.links_no_widgets
             COMMAND "${CMAKE_COMMAND}" -DPROGRAM=$<TARGET_FILE:${ARG_NAME}> -DREADELF=${CMAKE_READELF}
                     -P "${PROJECT_SOURCE_DIR}/cmake/CheckNoGuiLinked.cmake")
  endif()
endfunction()

# Every .cpp in a folder is one fuzz target linked with the given libraries.
# With PARVEL_FUZZ (clang) it is a libFuzzer program. Otherwise (the dev
# preset) it is linked with replay/SeedReplay.cpp instead and runs every file
# of its seed corpus corpus/<target>/ once as a test (<target>.seeds), so
# that a target that no longer compiles, or that its own seeds crash, fails
# the tests and not only the next fuzzing session.
#
# parvel_fuzzers(DEPS <targets...>)
function(parvel_fuzzers)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(_src IN LISTS _sources)
    get_filename_component(_name "${_src}" NAME_WE)
    if(PARVEL_FUZZ)
      add_executable(${_name} "${_src}")
      target_compile_options(${_name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
      target_link_options(${_name} PRIVATE -fsanitize=fuzzer,address,undefined)
    else()
      add_executable(${_name} "${_src}" "${CMAKE_CURRENT_SOURCE_DIR}/replay/SeedReplay.cpp")
      add_test(NAME ${_name}.seeds COMMAND ${_name} "${CMAKE_CURRENT_SOURCE_DIR}/corpus/${_name}")
      set_tests_properties(${_name}.seeds PROPERTIES ENVIRONMENT
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
    endif()
    target_link_libraries(${_name} PRIVATE ${ARG_DEPS})
    set_target_properties(${_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
  endforeach()
endfunction()

# Every .cpp in a folder is one Google Benchmark program linked with the given libraries.
#
# parvel_benchmarks(DEPS <targets...>)
function(parvel_benchmarks)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(_src IN LISTS _sources)
    get_filename_component(_name "${_src}" NAME_WE)
    add_executable(${_name} "${_src}")
    target_link_libraries(${_name} PRIVATE benchmark::benchmark ${ARG_DEPS})
    set_target_properties(${_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  endforeach()
endfunction()
