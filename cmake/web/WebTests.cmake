# The web build's own tests, included from tests/CMakeLists.txt when building with emscripten.

# The page in headless Chromium (tests/platform/backends/web): title, disclaimer, Quit, ten
# seconds of a run and the run kept in IndexedDB across a reload. Screenshots go to
# build-web/web-artefacts.
find_program(ORVO_NODE node)
find_program(ORVO_CHROMIUM chromium)
if(ORVO_NODE AND ORVO_CHROMIUM)
    add_test(NAME web_browser_journey
        COMMAND ${ORVO_NODE} ${PROJECT_SOURCE_DIR}/tests/platform/backends/web/BrowserTest.js
            ${PROJECT_BINARY_DIR}/web ${PROJECT_BINARY_DIR}/web-artefacts)
    set_tests_properties(web_browser_journey PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
        PASS_REGULAR_EXPRESSION "browser test passed")
    # No WebGL 2, no IndexedDB, the data not fetched: the page says so, and runs where it can.
    add_test(NAME web_browser_faults
        COMMAND ${ORVO_NODE} ${PROJECT_SOURCE_DIR}/tests/platform/backends/web/BrowserFaultsTest.js
            ${PROJECT_BINARY_DIR}/web ${PROJECT_BINARY_DIR}/web-artefacts)
    set_tests_properties(web_browser_faults PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE
        PASS_REGULAR_EXPRESSION "browser fault test passed")
else()
    message(STATUS "node or chromium missing: the browser test is not run")
endif()

# The same seed gives the same game natively and in WebAssembly, and each build replays the
# other's recording (ORVO_NATIVE_ORVO is the native build's orvo; tools/setup --web sets it).
set(ORVO_NATIVE_ORVO "" CACHE FILEPATH "The native build's orvo, for the same-game test")
if(EXISTS "${ORVO_NATIVE_ORVO}")
    add_test(NAME web_same_game_as_native
        COMMAND ${CMAKE_COMMAND} -DNATIVE=${ORVO_NATIVE_ORVO}
            -DNODE_RUN=${PROJECT_SOURCE_DIR}/cmake/web/node-run -DWEB=$<TARGET_FILE:orvo>
            -DWORK=${PROJECT_BINARY_DIR}/same-game -DFRAMES=7200
            -P ${PROJECT_SOURCE_DIR}/cmake/web/SameGameTest.cmake)
    set_tests_properties(web_same_game_as_native PROPERTIES TIMEOUT 300)
else()
    message(STATUS "no native orvo given (ORVO_NATIVE_ORVO): the same-game test is not run")
endif()
