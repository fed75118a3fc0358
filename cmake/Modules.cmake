# The standard headers nearly every file includes, parsed once per library or test binary
# instead of once per file.
set(TIDEWILD_COMMON_HEADERS <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
    <sstream> <string> <unordered_map> <vector>)
# GCC 12 reports std::string's inlined copies as out of bounds once the standard headers come
# precompiled: false positives it silences when it reads them as system headers.
set(TIDEWILD_PRECOMPILED_QUIET -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
function(tidewild_precompile target)
    # A unity batch reads the headers once already: precompiling them would cost more than it
    # saves (measured on the default tree).
    if(TIDEWILD_UNITY)
        return()
    endif()
    target_precompile_headers(${target} PRIVATE ${TIDEWILD_COMMON_HEADERS} ${ARGN})
    target_compile_options(${target} PRIVATE
        "$<$<CXX_COMPILER_ID:GNU>:${TIDEWILD_PRECOMPILED_QUIET}>")
endfunction()

# A module is every .cpp in its folders (a list), built as a static library; headers are included
# by their path from the repository root ("engine/core/Object.h").
function(tidewild_module name dirs)
    tidewild_layer(${name} "${dirs}")
    set(sources "")
    foreach(dir ${dirs})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    # A folder whose code is still to come gives an interface library, so dependants link.
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    # The JSON library is the heaviest header of all; its users take it precompiled.
    set(json "")
    if(nlohmann_json::nlohmann_json IN_LIST ARGN)
        set(json <nlohmann/json.hpp>)
    endif()
    tidewild_precompile(${name} ${json})
endfunction()

# One GoogleTest binary per test folder; every test is registered with CTest by name.
function(tidewild_tests name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main Threads::Threads)
    tidewild_precompile(${name} <gtest/gtest.h>)
    tidewild_unity_quiet(${name})
    target_compile_definitions(${name} PRIVATE TIDEWILD_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "TIDEWILD_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

function(tidewild_bench name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
endfunction()

include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/Unity.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
