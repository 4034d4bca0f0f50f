# The same game natively and under node: the bot with one seed ends in the same state on both,
# and each build's recording replays to its end state on the other.
# -DNATIVE=<native orvo> -DNODE_RUN=<node runner> -DWEB=<orvo.js> -DWORK=<folder> -DFRAMES=<n>
file(MAKE_DIRECTORY ${WORK})
set(play --headless --bot --character 0 --seed 41 --frames ${FRAMES})

function(run_orvo out)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text
        WORKING_DIRECTORY ${WORK})
    set(${out} "${text}" PARENT_SCOPE)
    set(${out}_code "${code}" PARENT_SCOPE)
endfunction()

function(end_hash text out)
    string(REGEX MATCH "end state hash: ([0-9a-f]+)" found "${text}")
    if(NOT found)
        message(FATAL_ERROR "no end state hash in:\n${text}")
    endif()
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

run_orvo(native ${NATIVE} ${play} --record ${WORK}/native.rec)
run_orvo(web ${NODE_RUN} ${WEB} ${play} --record ${WORK}/web.rec)
end_hash("${native}" native_hash)
end_hash("${web}" web_hash)
if(NOT native_hash STREQUAL web_hash)
    message(FATAL_ERROR "the bot ended natively in ${native_hash} and under node in ${web_hash}")
endif()
message(STATUS "native and node both end in ${native_hash}")

run_orvo(web_replays_native ${NODE_RUN} ${WEB} --headless --replay ${WORK}/native.rec)
run_orvo(native_replays_web ${NATIVE} --headless --replay ${WORK}/web.rec)
foreach(replay web_replays_native native_replays_web)
    if(NOT ${replay}_code EQUAL 0 OR NOT "${${replay}}" MATCHES "the replay ended in the same state")
        message(FATAL_ERROR "${replay} (exit ${${replay}_code}):\n${${replay}}")
    endif()
endforeach()
message(STATUS "each build replays the other's recording to the same end state")
