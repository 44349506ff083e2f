find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

# The library headers that nearly every file reads, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Adds every folder below `parent` that has a CMakeLists.txt.
function(tessera_add_folders parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Links our own libraries whole: nothing names a component's code but its registration.
function(tessera_link target visibility)
    foreach(library ${ARGN})
        target_link_libraries(${target} ${visibility} $<LINK_LIBRARY:WHOLE_ARCHIVE,tessera_${library}>)
    endforeach()
endfunction()

set(TESSERA_ENGINE_FOLDER ${PROJECT_SOURCE_DIR}/engine)

# tessera_library(<name> [USES <our libraries>...] [PRIVATE <third-party libraries>...] [SOURCES <files>...])
# Makes tessera_<name>, by default from every source in and below the current folder.
function(tessera_library name)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS *.cpp *.h)
    endif()
    add_library(tessera_${name} STATIC ${ARG_SOURCES})
    set_target_properties(tessera_${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_precompile_headers(tessera_${name} REUSE_FROM common_headers)
    target_link_libraries(tessera_${name} PUBLIC fmt::fmt PRIVATE ${ARG_PRIVATE})
    tessera_link(tessera_${name} PUBLIC ${ARG_USES})
    # The engine's classes are told apart from the game's in the class registry.
    cmake_path(IS_PREFIX TESSERA_ENGINE_FOLDER ${CMAKE_CURRENT_SOURCE_DIR} in_engine)
    if(in_engine)
        target_compile_definitions(tessera_${name} PRIVATE TESSERA_ENGINE_SOURCE)
    endif()
endfunction()

# tessera_tests(<name> USES <our libraries>... [PRIVATE <third-party libraries>...] [SOURCES <files>...])
# Makes <name>_tests. It links only what it names, so a folder that reaches past its own USES fails to link here.
function(tessera_tests name)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE;SOURCES" ${ARGN})
    if(NOT ARG_SOURCES)
        file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS *.cpp)
    endif()
    add_executable(${name}_tests ${ARG_SOURCES})
    target_precompile_headers(${name}_tests REUSE_FROM common_headers)
    target_link_libraries(${name}_tests PRIVATE GTest::gmock GTest::gtest_main ${ARG_PRIVATE})
    tessera_link(${name}_tests PRIVATE test_support ${ARG_USES})
    # What a test registers for itself is told apart from the game's classes.
    target_compile_definitions(${name}_tests PRIVATE TESSERA_TEST_SOURCE)

    set(label game)
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/engine/")
        set(label engine)
        add_dependencies(engine_tests ${name}_tests)
    endif()
    gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
endfunction()
