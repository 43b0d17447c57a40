# Every kind of target takes the same arguments:
#
#   tw_library(tw_sound SOURCES *.cpp opl/*.cpp LINK tw_engine PkgConfig::SDL_mixer)
#
# SOURCES are file names or patterns in the current folder (default: *.cpp), less those in EXCLUDE.
# NEEDS names targets that must be built first without being linked, such as programs a test runs.

function(_tw_target name)
  cmake_parse_arguments(arg "" "" "SOURCES;EXCLUDE;LINK;NEEDS" ${ARGN})
  if(NOT arg_SOURCES)
    set(arg_SOURCES *.cpp)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${arg_SOURCES})
  if(arg_EXCLUDE)
    file(GLOB excluded ${arg_EXCLUDE})
    list(REMOVE_ITEM sources ${excluded})
  endif()
  target_sources(${name} PRIVATE ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_LINK})
  if(arg_NEEDS)
    add_dependencies(${name} ${arg_NEEDS})
  endif()
endfunction()

function(tw_library name)
  add_library(${name} STATIC)
  _tw_target(${name} ${ARGN})
endfunction()

# One of the installed programs.
function(tw_program name)
  add_executable(${name})
  _tw_target(${name} ${ARGN})
  install(TARGETS ${name})
endfunction()

# An executable that only the build or the tests run.
function(tw_tool name)
  add_executable(${name})
  _tw_target(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/libexec)
endfunction()

# Each test runs in a process of its own, and carries the target's name as its CTest label.
# PEERS marks tests that start several programs which play together: they take turns, so that
# their programs keep pace with each other on a busy machine.
function(tw_test name)
  cmake_parse_arguments(test "PEERS" "" "" ${ARGN})
  tw_tool(${name} ${test_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE tw_test_support GTest::gtest_main)
  target_compile_options(${name} PRIVATE -O0) # Tests take longer to optimise than to run.
  set(properties LABELS ${name} TIMEOUT 300)
  if(test_PEERS)
    list(APPEND properties RESOURCE_LOCK peers)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ${properties})
endfunction()

function(tw_benchmark name)
  tw_tool(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tw_bench_support)
endfunction()

function(tw_add_subfolders parent)
  file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
  foreach(list ${lists})
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()
