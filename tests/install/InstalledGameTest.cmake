# Installs the built game into a fresh prefix, moves the installed tree elsewhere (nothing may
# point back at the build or the sources), then runs the installed binary headless from an
# unrelated working folder and has it render its audio.
#   cmake -DBUILD_DIR=<build tree> -DWORK_DIR=<scratch folder> -P InstalledGameTest.cmake

function(fail what)
    message(FATAL_ERROR "installed game: ${what}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
    RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
    fail("cmake --install failed (${installed})")
endif()

set(moved ${WORK_DIR}/elsewhere/orvo-copy)
file(MAKE_DIRECTORY ${WORK_DIR}/elsewhere)
file(RENAME ${prefix} ${moved})

foreach(expected
        bin/orvo
        share/orvo/content/sounds.json
        share/orvo/content/music/menu.json
        share/orvo/fonts/DejaVuSans.ttf
        share/applications/orvo.desktop
        share/icons/hicolor/scalable/apps/orvo.svg
        share/icons/hicolor/256x256/apps/orvo.png
        share/icons/hicolor/48x48/apps/orvo.png)
    if(NOT EXISTS ${moved}/${expected})
        fail("${expected} is missing from the installed tree")
    endif()
endforeach()

file(READ ${moved}/share/applications/orvo.desktop entry)
foreach(line "Exec=orvo" "Icon=orvo" "Type=Application")
    string(FIND "${entry}" "${line}" at)
    if(at EQUAL -1)
        fail("the desktop entry lacks '${line}'")
    endif()
endforeach()

set(cwd ${WORK_DIR}/somewhere-else)
file(MAKE_DIRECTORY ${cwd})
execute_process(COMMAND ${moved}/bin/orvo --headless --frames 120 --seed 5
    WORKING_DIRECTORY ${cwd} RESULT_VARIABLE ran OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT ran EQUAL 0)
    fail("the installed orvo exited with ${ran}:\n${err}")
endif()

execute_process(COMMAND ${moved}/bin/orvo --render-audio sounds
    WORKING_DIRECTORY ${cwd} RESULT_VARIABLE rendered OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rendered EQUAL 0)
    fail("--render-audio exited with ${rendered}:\n${err}")
endif()
foreach(wav effect_02_enemy_hit.wav music_0_lantern_hall.wav music_3_after_the_dust.wav)
    if(NOT EXISTS ${cwd}/sounds/${wav})
        fail("--render-audio did not write sounds/${wav}:\n${out}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
