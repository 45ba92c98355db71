# Lists the C++ sources below the folders, which are relative to the current one.
function(wobbet_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Parsing the standard headers is most of the time that a small file takes to compile.
set(WOBBET_COMMON_HEADERS
    <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <stdexcept> <string> <string_view>
    <unordered_map> <variant> <vector> <fmt/format.h>)

# One library for the folder src/<name>, on top of the given libraries.
function(wobbet_layer name)
    wobbet_sources(sources ${name})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${WOBBET_COMMON_HEADERS})
endfunction()
