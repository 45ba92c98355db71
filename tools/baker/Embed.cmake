# wobbet_embed(TARGET <target that makes the files> ROOT <folder> FILES <name>...)
# Builds <folder>/<name> into the programs, where platform::embeddedFile("<name>") finds it.
function(wobbet_embed)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;ROOT" "FILES")
    list(TRANSFORM arg_FILES PREPEND "${arg_ROOT}/" OUTPUT_VARIABLE paths)
    set_property(GLOBAL APPEND PROPERTY WOBBET_EMBED_TARGETS ${arg_TARGET})
    set_property(GLOBAL APPEND PROPERTY WOBBET_EMBED_NAMES ${arg_FILES})
    set_property(GLOBAL APPEND PROPERTY WOBBET_EMBED_PATHS ${paths})
endfunction()

function(wobbet_add_embedded_library)
    get_property(targets GLOBAL PROPERTY WOBBET_EMBED_TARGETS)
    get_property(names GLOBAL PROPERTY WOBBET_EMBED_NAMES)
    get_property(paths GLOBAL PROPERTY WOBBET_EMBED_PATHS)
    set(index 0)
    foreach(name path IN ZIP_LISTS names paths)
        string(APPEND entries "\\\n    X(${index}, \"${name}\", \"${path}\") ")
        math(EXPR index "${index} + 1")
    endforeach()

    set(source ${PROJECT_BINARY_DIR}/EmbeddedFiles.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbeddedFiles.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${paths}")
    add_library(embedded STATIC ${source})
    target_include_directories(embedded PRIVATE ${PROJECT_SOURCE_DIR}/src)
    # A compiler cache cannot see what .incbin reads.
    set_target_properties(embedded PROPERTIES CXX_COMPILER_LAUNCHER "")
    add_dependencies(embedded ${targets})
    # Only programs need it, so the layers compile while the assets bake.
    target_link_libraries(platform INTERFACE embedded)
endfunction()

# Once every folder has named its files.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL wobbet_add_embedded_library)
