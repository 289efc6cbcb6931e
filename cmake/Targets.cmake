# A folder with a CMakeLists.txt is one target, named for its path: src/platform/core is platform_core and
# tests/platform/core is tests_platform_core. It holds every source below it that no deeper target holds.
include(GoogleTest)

function(nimbus_add_folders)
    foreach(top ${ARGN})
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${top}/CMakeLists.txt)
        foreach(list ${lists})
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# Sets `target` and `sources` for the current folder.
macro(nimbus_read_folder)
    file(RELATIVE_PATH target ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" target ${target})
    string(REPLACE "/" "_" target ${target})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH nested)
        list(FILTER sources EXCLUDE REGEX "^${nested}/")
    endforeach()
endmacro()

# The headers of the standard and third-party libraries that most sources include, parsed once for all the code and
# once more for the tests, which are built with other flags. The cross build goes without, and so also finds a source
# that leaves out an include.
set(NIMBUS_COMMON_HEADERS <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem>
    <functional> <limits> <map> <memory> <mutex> <numbers> <optional> <set> <span> <stdexcept> <string> <string_view>
    <thread> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/common.hpp>
    <glm/ext/matrix_float4x4.hpp> <glm/ext/quaternion_float.hpp> <glm/geometric.hpp>)

function(nimbus_shared_headers name)
    cmake_parse_arguments(ARG "" "" "OPTIONS;USES;HEADERS" ${ARGN})
    if(NOT CMAKE_CROSSCOMPILING)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
        add_library(${name} STATIC EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/${name}.cpp)
        target_compile_options(${name} PRIVATE ${ARG_OPTIONS})
        target_link_libraries(${name} PRIVATE ${ARG_USES})
        target_precompile_headers(${name} PRIVATE ${NIMBUS_COMMON_HEADERS} ${ARG_HEADERS})
    endif()
endfunction()
nimbus_shared_headers(code_headers)
# Test bodies take longer to optimise than to run.
set(NIMBUS_TEST_OPTIONS -O0)
nimbus_shared_headers(test_headers OPTIONS ${NIMBUS_TEST_OPTIONS} USES pkg::gtest HEADERS <gmock/gmock.h> <gtest/gtest.h>)

# nimbus_reuse_headers(<target> <code_headers or test_headers>)
function(nimbus_reuse_headers target headers)
    if(TARGET ${headers})
        target_precompile_headers(${target} REUSE_FROM ${headers})
    endif()
endfunction()

# nimbus_executable(<name> SOURCES... USES... [BUILT_FOR <value of NIMBUS_BUILD>...] [HEADERS test_headers])
function(nimbus_executable name)
    cmake_parse_arguments(ARG "" "HEADERS" "SOURCES;USES;BUILT_FOR" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(NOT ARG_HEADERS)
        set(ARG_HEADERS code_headers)
    endif()
    nimbus_reuse_headers(${name} ${ARG_HEADERS})
    if(NOT NIMBUS_BUILD IN_LIST ARG_BUILT_FOR)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
endfunction()

# nimbus_library([PUBLIC <used in headers>...] [PRIVATE <used in sources>...]); sets `target` for the caller.
function(nimbus_library)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    nimbus_read_folder()
    if(NOT sources)
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/Empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${target} STATIC EXCLUDE_FROM_ALL ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    nimbus_reuse_headers(${target} code_headers)
    set(target ${target} PARENT_SCOPE)
endfunction()

# nimbus_program(<name> [PORTABLE] USES <library>...); a PORTABLE one is built for ARM64 too.
function(nimbus_program name)
    cmake_parse_arguments(ARG "PORTABLE" "" "USES" ${ARGN})
    nimbus_read_folder()
    set(builds everything)
    if(ARG_PORTABLE)
        list(APPEND builds portable)
    endif()
    nimbus_executable(${name} SOURCES ${sources} USES ${ARG_USES} BUILT_FOR ${builds})
endfunction()

# nimbus_test([THREADED] [TIMEOUT <seconds>] USES <library>... [NEEDS <target to build first>...]); a THREADED one
# also runs under TSan. Each test case runs in a process of its own, with its top folder as its label, and within the
# presets' time limit unless TIMEOUT gives it another.
function(nimbus_test)
    cmake_parse_arguments(ARG "THREADED" "TIMEOUT" "USES;NEEDS" ${ARGN})
    nimbus_read_folder()
    set(builds everything)
    if(ARG_THREADED)
        list(APPEND builds threaded)
    endif()
    nimbus_executable(${target} SOURCES ${sources} USES ${ARG_USES} tests_support BUILT_FOR ${builds}
        HEADERS test_headers)
    target_compile_options(${target} PRIVATE ${NIMBUS_TEST_OPTIONS})
    if(ARG_NEEDS)
        add_dependencies(${target} ${ARG_NEEDS})
    endif()
    if(NIMBUS_BUILD IN_LIST builds)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
        string(REGEX MATCH "^[^/]+" label ${path})
        set(properties LABELS ${label})
        if(ARG_TIMEOUT)
            list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
        endif()
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
            TEST_PREFIX ${path}/ PROPERTIES ${properties})
    endif()
    set(target ${target} PARENT_SCOPE)
endfunction()

# nimbus_benchmark(USES <library>... [NEEDS <target>...]); scripts/bench.sh builds and runs it.
function(nimbus_benchmark)
    cmake_parse_arguments(ARG "" "" "USES;NEEDS" ${ARGN})
    nimbus_read_folder()
    nimbus_executable(${target} SOURCES ${sources} USES ${ARG_USES} bench_support)
    add_dependencies(benchmarks ${target} ${ARG_NEEDS})
endfunction()
add_custom_target(benchmarks)

# nimbus_fuzzer(USES <library>... [NEEDS <target>...]); its seeds are in the folder "corpus" beside it. The fuzzers are
# built where the code is instrumented for them, in the ASan build.
function(nimbus_fuzzer)
    cmake_parse_arguments(ARG "" "" "USES;NEEDS" ${ARGN})
    if(NIMBUS_SANITIZERS MATCHES "fuzzer-no-link")
        nimbus_read_folder()
        nimbus_executable(${target} SOURCES ${sources} USES ${ARG_USES} BUILT_FOR ${NIMBUS_BUILD})
        target_link_options(${target} PRIVATE -fsanitize=fuzzer)
        if(ARG_NEEDS)
            add_dependencies(${target} ${ARG_NEEDS})
        endif()
    endif()
endfunction()
