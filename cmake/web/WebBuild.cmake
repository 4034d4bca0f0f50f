# Compiler and linker settings of the WebAssembly build (emscripten). Included from the top-level
# CMakeLists when the emscripten toolchain is in use. ORVO_WEB_PREFIX is the folder the libraries
# were built into (cmake/web/third-party, run by tools/setup --web).
set(ORVO_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORVO_WEB_PREFIX "" CACHE PATH "The WebAssembly libraries built from Debian's sources")
if(NOT EXISTS "${ORVO_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "ORVO_WEB_PREFIX ('${ORVO_WEB_PREFIX}') holds no WebAssembly libraries; "
                        "build them with tools/setup --web")
endif()
# Only the prefix and emscripten's own sysroot are searched: the host's libraries and pkg-config
# files are for another machine.
list(APPEND CMAKE_FIND_ROOT_PATH ${ORVO_WEB_PREFIX})
set(ENV{PKG_CONFIG_LIBDIR} ${ORVO_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# emscripten's sysroot has an SDL2 config of its own that asks for its port (fetched from the
# network): the prefix's configs come first.
foreach(package SDL2 GTest nlohmann_json)
    set(${package}_DIR ${ORVO_WEB_PREFIX}/lib/cmake/${package} CACHE PATH "" FORCE)
endforeach()
# Data files that travel with the game come from the host's packages all the same.
set(ORVO_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH "")

# WebGL 2 is emscripten's OpenGL ES 3.
add_library(OpenGL::GL INTERFACE IMPORTED GLOBAL)
set_target_properties(OpenGL::GL PROPERTIES INTERFACE_LINK_OPTIONS
    "-sMAX_WEBGL_VERSION=2;-sMIN_WEBGL_VERSION=2")

# The game and GoogleTest use exceptions; emscripten turns them off unless asked.
add_compile_options(-fexceptions)
# EM_ASM blocks name their arguments $0, $1, ...
add_compile_options(-Wno-dollar-in-identifier-extension)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1 -sTOTAL_STACK=1048576)

# Programs that CTest runs under node see the machine's own files (content, temporary folders)
# directly, as the desktop build does.
function(orvo_web_node_program target)
    target_link_options(${target} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1
        "SHELL:--pre-js ${ORVO_WEB_DIR}/NodeEnvironment.js")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${ORVO_WEB_DIR}/NodeEnvironment.js)
endfunction()
