# Helpers shared by every folder's CMakeLists.txt.

# _orvanta_links_ui(out target...): whether the targets reach the window layer (`ui`)
# through their link libraries, directly or further down.
function(_orvanta_links_ui out)
  set(pending ${ARGN})
  set(seen "")
  while(pending)
    list(POP_FRONT pending t)
    if(t STREQUAL "ui")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(aliased ${t} ALIASED_TARGET)
    if(aliased)
      list(APPEND pending ${aliased})
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      if(type STREQUAL "INTERFACE_LIBRARY" AND property STREQUAL "LINK_LIBRARIES")
        continue()
      endif()
      get_target_property(libs ${t} ${property})
      if(libs)
        list(APPEND pending ${libs})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# orvanta_outside_folder(target...): targets built outside the program folder (tests,
# benchmarks, fuzzers, build tools) find its libraries through the build tree's paths.
function(orvanta_outside_folder)
  set_target_properties(${ARGN} PROPERTIES BUILD_WITH_INSTALL_RPATH OFF)
endfunction()

# orvanta_link_bound(target): a program built outside the program folder (a test, a
# benchmark, a fuzzer) links the libraries that the programs bind by name from their own
# folder (the native libraries, the common dialog); the binding takes the libraries the
# process holds.
function(orvanta_link_bound target)
  set(libs "")
  foreach(lib segstore gamestore sysaid dialogs)
    list(APPEND libs $<$<TARGET_EXISTS:${lib}>:${lib}>)
  endforeach()
  target_link_libraries(${target} PRIVATE -Wl,--push-state,--no-as-needed ${libs}
    -Wl,--pop-state)
endfunction()

# orvanta_program(NAME name SOURCES ... LIBS ...)
# A program of the folder in two files. Its body, the shared library lib<name>_body.so, is
# built from SOURCES (which define the body's entry, frame/start/programbody.h) and LIBS. The
# executable `name` is the start program (frame/start), which links nothing of the suite: it
# opens the kernel, the window core and then the body from its own folder, each checked
# first, and runs the body, or says which file of the folder is missing or damaged (in a
# window, or on standard error without the window core). Version records and dependencies
# go on `name`.
function(orvanta_program)
  cmake_parse_arguments(P "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_library(${P_NAME}_body SHARED ${P_SOURCES})
  target_link_libraries(${P_NAME}_body PRIVATE ${P_LIBS})
  add_executable(${P_NAME} ${CMAKE_SOURCE_DIR}/frame/start/main.cpp)
  target_link_libraries(${P_NAME} PRIVATE program_start)
  target_compile_definitions(${P_NAME} PRIVATE
    ORVANTA_PROGRAM_BODY="$<TARGET_FILE_NAME:${P_NAME}_body>")
  add_dependencies(${P_NAME} ${P_NAME}_body kernel ui)
endfunction()

# orvanta_tests(): the folder's tests/ (its tests, their helpers and its fuzzers), unless the
# build makes the program folder only (-DORVANTA_TESTS=OFF).
macro(orvanta_tests)
  if(ORVANTA_TESTS OR ORVANTA_FUZZ)
    add_subdirectory(tests)
  endif()
endmacro()

# orvanta_test(NAME name SOURCES ... LIBS ... [LOCK resource] [WINDOW] [DEADLINE seconds])
# A GoogleTest program whose cases ctest runs one by one. Skipped in fuzz builds and in
# builds without tests.
# LOCK keeps the cases from running at the same time as other cases that hold the same
# resource (for instance files of the program folder).
# A test that links the window layer (LIBS reach `ui`), or says WINDOW, gets the ctest label
# "window": test.sh runs those once more in a real X window, each on a display of its own
# (Xvfb with openbox, started by scripts/xtest-launcher.sh). Each case of a window test has a
# deadline, a minute or DEADLINE seconds, after which it fails with its stacks printed and its
# windows closed (platform/ui/tests/watchdog.cpp).
function(orvanta_test)
  cmake_parse_arguments(T "WINDOW" "NAME;LOCK;DEADLINE" "SOURCES;LIBS" ${ARGN})
  if(ORVANTA_FUZZ OR NOT ORVANTA_TESTS)
    return()
  endif()
  set(T_LOCK_PROPERTY "")
  if(T_LOCK)
    set(T_LOCK_PROPERTY RESOURCE_LOCK ${T_LOCK})
  endif()
  if(NOT T_WINDOW)
    _orvanta_links_ui(T_WINDOW ${T_LIBS})
  endif()
  set(T_DEADLINE_PROPERTY "")
  if(T_DEADLINE)
    set(T_DEADLINE_PROPERTY ENVIRONMENT_MODIFICATION "ORVANTA_TEST_DEADLINE=set:${T_DEADLINE}")
  endif()
  set(T_LABEL_PROPERTY "")
  if(T_WINDOW)
    set(T_LABEL_PROPERTY LABELS window)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  orvanta_link_bound(${T_NAME})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  orvanta_outside_folder(${T_NAME})
  if(T_WINDOW)
    # A deadline well inside ctest's timeout (platform/ui/tests/watchdog.cpp).
    target_link_libraries(${T_NAME} PRIVATE ui_test_watchdog)
    # Names in the watchdog's stacks for the test's own functions too.
    set_target_properties(${T_NAME} PROPERTIES ENABLE_EXPORTS ON)
    # The launcher gives each run a display of its own when ORVANTA_X_EACH is set.
    set_target_properties(${T_NAME} PROPERTIES
      CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/xtest-launcher.sh)
  endif()
  # Tests find the program folder (libraries, data files) through ORVANTA_BIN; the window
  # layer falls back to the offscreen platform when no display is set (test.sh sets it too).
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "ORVANTA_BIN=${ORVANTA_BIN}"
               ${T_DEADLINE_PROPERTY}
               ${T_LOCK_PROPERTY}
               ${T_LABEL_PROPERTY}
    DISCOVERY_TIMEOUT 60)
endfunction()

# orvanta_fuzzer(NAME name SOURCES ... LIBS ... [CORPUS dir])
# A libFuzzer target, built only with -DORVANTA_FUZZ=ON and clang. CORPUS is a folder of
# seed inputs and of the crashing inputs found so far (kept as regression fixtures);
# scripts/fuzz.sh starts each fuzzer from it.
function(orvanta_fuzzer)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT ORVANTA_FUZZ)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  orvanta_link_bound(${F_NAME})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${F_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  orvanta_outside_folder(${F_NAME})
  add_dependencies(fuzzers ${F_NAME})
  if(F_CORPUS)
    get_filename_component(corpus ${F_CORPUS} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT IS_DIRECTORY ${corpus})
      message(FATAL_ERROR "fuzzer ${F_NAME}: no corpus folder ${corpus}")
    endif()
  else()
    set(corpus "")
  endif()
  file(APPEND ${CMAKE_BINARY_DIR}/fuzz/manifest.txt "${F_NAME} ${corpus}\n")
endfunction()

# orvanta_bench(NAME name SOURCES ... LIBS ...)
# A benchmark program; built in ordinary builds, never run by the tests.
function(orvanta_bench)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(ORVANTA_FUZZ OR NOT ORVANTA_BENCH)
    return()
  endif()
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS})
  orvanta_link_bound(${B_NAME})
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  orvanta_outside_folder(${B_NAME})
endfunction()

# The platform libraries are shared, so that the programs and the controls they load use one
# window layer, one prompt service and one kernel state. Their files carry the suite's prefix.
function(orvanta_platform_names)
  foreach(t IN LISTS ARGN)
    if(TARGET ${t})
      set_target_properties(${t} PROPERTIES OUTPUT_NAME orvanta_${t})
    endif()
  endforeach()
endfunction()

# orvanta_generated_games(TARGET test GAMES n SEED s DEFINE NAME [LONG])
# A file of n games of the load benchmark's generator (seed s) beside the test, made before
# it is built; the test gets the file's path as the definition NAME. LONG: long annotated games.
function(orvanta_generated_games)
  cmake_parse_arguments(G "LONG" "TARGET;GAMES;SEED;DEFINE" "" ${ARGN})
  if(NOT TARGET ${G_TARGET})
    return()
  endif()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${G_TARGET}_${G_SEED}.pgn)
  set(shape "")
  if(G_LONG)
    set(shape long)
  endif()
  add_custom_command(OUTPUT ${file}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/pgn/bench/make_games.py ${file} ${G_GAMES} ${G_SEED} ${shape}
    DEPENDS ${CMAKE_SOURCE_DIR}/pgn/bench/make_games.py
    COMMENT "Generating ${G_GAMES} games for ${G_TARGET}")
  add_custom_target(${G_TARGET}_games DEPENDS ${file})
  add_dependencies(${G_TARGET} ${G_TARGET}_games)
  target_compile_definitions(${G_TARGET} PRIVATE ${G_DEFINE}="${file}")
endfunction()
