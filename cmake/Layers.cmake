# Makes the folder a library that sees only its own headers and those of the layers it links. Each
# folder is reached through a link of its own in the build tree, so an include that points upward
# does not compile.
function(zumbar_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SOURCES;EXCEPT")
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    cmake_path(GET folder FILENAME leaf)
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${leaf} SYMBOLIC)

    if(NOT arg_SOURCES)
        file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
            ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(REMOVE_ITEM arg_SOURCES ${arg_EXCEPT})
    endif()
    list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
    add_library(${target} STATIC ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${root})
endfunction()
