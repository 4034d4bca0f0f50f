# Modules and the edges between them.
#
# Every module builds into a library of its own, `orvo_<name>`, from the sources of one folder,
# and names the modules it uses. Its headers keep their include strings ("platform/core/Ref.h",
# "Scripts/Player/Player.h"): each module gets a folder in the build tree holding a single link,
# `<folder>` -> the module's source folder, and only the folders of the module itself and of the
# modules it uses are on its include path. The repository root never is, so including a header
# of a module that was not named fails with "No such file or directory".
#
#   orvo_module(<name> [FOLDER <folder> | FOLDERS <folder>...] [USES <module>...]
#               [USES_PRIVATE <module>...]
#               [LIBS <target>...] [LIBS_PRIVATE <target>...])
#
# FOLDER defaults to platform/<name>. FOLDERS makes one module of several folders (each
# reachable by its own path, and only those), for code split by job that still reaches
# across the split both ways. USES are modules whose headers this module's own headers
# include (they pass on to its users); USES_PRIVATE are reached from its .cpp files only. LIBS and
# LIBS_PRIVATE are other link targets (system libraries). A folder without .cpp files makes a
# header-only (INTERFACE) module.

# Sets `out` to a folder of the build tree, unique to `name`, in which "<folder>" links to the
# source folder of that path; the folder goes on an include path in place of the source root.
function(orvo_include_root out name folder)
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    # A build tree configured before a folder was split holds a link where a folder now goes.
    string(REPLACE "/" ";" steps ${folder})
    list(POP_BACK steps)
    set(at ${root})
    foreach(step ${steps})
        string(APPEND at /${step})
        if(IS_SYMLINK ${at})
            file(REMOVE ${at})
        endif()
    endforeach()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    set(${out} ${root} PARENT_SCOPE)
endfunction()

function(orvo_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER"
        "FOLDERS;USES;USES_PRIVATE;LIBS;LIBS_PRIVATE")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "orvo_module(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(arg_FOLDER AND arg_FOLDERS)
        message(FATAL_ERROR "orvo_module(${name}): FOLDER or FOLDERS, not both")
    endif()
    if(arg_FOLDERS)
        set(arg_FOLDER ${arg_FOLDERS})
    elseif(NOT arg_FOLDER)
        set(arg_FOLDER platform/${name})
    endif()
    set(target orvo_${name})

    set(sources "")
    foreach(folder ${arg_FOLDER})
        orvo_include_root(root ${name} ${folder})
        file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
        list(APPEND sources ${folder_sources})
    endforeach()
    list(TRANSFORM arg_USES PREPEND orvo_)
    list(TRANSFORM arg_USES_PRIVATE PREPEND orvo_)
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PUBLIC ${arg_USES} ${arg_LIBS}
            PRIVATE ${arg_USES_PRIVATE} ${arg_LIBS_PRIVATE})
    else()
        if(arg_USES_PRIVATE OR arg_LIBS_PRIVATE)
            message(FATAL_ERROR "orvo_module(${name}): a header-only module has no private uses")
        endif()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${root})
        target_link_libraries(${target} INTERFACE ${arg_USES} ${arg_LIBS})
    endif()
endfunction()

# Stops `target` from including the headers of the given system folders directly (say
# <SDL2/SDL.h> or <GL/gl.h>): a folder first on its private include path holds, for every header
# there, a stand-in of the same name that fails the build with `reason`.
function(orvo_forbid_headers target reason)
    set(stand_ins ${PROJECT_BINARY_DIR}/include/forbidden/${target})
    foreach(folder ${ARGN})
        get_filename_component(group ${folder} NAME)
        file(GLOB headers RELATIVE ${folder} ${folder}/*.h ${folder}/*.hpp)
        foreach(header ${headers})
            file(CONFIGURE OUTPUT ${stand_ins}/${group}/${header}
                CONTENT "#error \"${group}/${header}: ${reason}\"\n")
        endforeach()
    endforeach()
    target_include_directories(${target} BEFORE PRIVATE ${stand_ins})
endfunction()
