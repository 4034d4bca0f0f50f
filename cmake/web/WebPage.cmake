# The web player: the same program as `orvo`, linked as a page (orvo.html, orvo.js, orvo.wasm and
# orvo.data with the content and the font) into build-web/web. The page is the web player, so the
# rules' web branches run there; node runs `orvo` itself for the headless tests.
set(ORVO_PAGE_DIR ${PROJECT_SOURCE_DIR}/platform/backends/web/page)
add_executable(orvo_page ${ORVO_APP_SOURCES})
target_compile_definitions(orvo_page PRIVATE ORVO_WEB_PLAYER_PAGE=1)
target_include_directories(orvo_page PRIVATE ${app_include})
target_link_libraries(orvo_page PRIVATE orvo_authoring orvo_authoring_tools
    orvo_core orvo_headless orvo_prefs
    orvo_desktop orvo_web)
set_target_properties(orvo_page PROPERTIES OUTPUT_NAME orvo SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/web)
target_link_options(orvo_page PRIVATE
    # Debian's emscripten cannot minify the page (its html minifier is not packaged).
    -sMINIFY_HTML=0
    # SDL's audio starts the browser's audio context on the first click or key with these.
    # (read from a file: a shell would take the names' dollar signs for its own).
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${ORVO_PAGE_DIR}/audio-library-functions.json
    -sFORCE_FILESYSTEM=1
    # The page asks the program what it shows (PageProbe.cpp).
    "-sEXPORTED_FUNCTIONS=['_main','_orvo_page_report']"
    "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','callMain','FS']"
    "SHELL:--shell-file ${ORVO_PAGE_DIR}/shell.html"
    "SHELL:--pre-js ${ORVO_PAGE_DIR}/orvo-pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/share/orvo/content"
    "SHELL:--preload-file ${ORVO_FONT_FILE}@/share/orvo/fonts/DejaVuSans.ttf")
file(GLOB_RECURSE ORVO_PAGE_INPUTS CONFIGURE_DEPENDS ${ORVO_PAGE_DIR}/*
    ${PROJECT_SOURCE_DIR}/content/*)
set_property(TARGET orvo_page APPEND PROPERTY LINK_DEPENDS ${ORVO_PAGE_INPUTS})

