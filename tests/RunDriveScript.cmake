# Plays one drive script under each of the given seeds, each from an empty data folder, and fails with the first run
# that fails. Called by CTest: cmake -DDRIVE=... -DAPP=... -DSCRIPT=... -DSEEDS="1;2" -P RunDriveScript.cmake
foreach(seed ${SEEDS})
    execute_process(COMMAND ${DRIVE} --app ${APP} --seed ${seed} ${SCRIPT} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${SCRIPT} failed under seed ${seed}")
    endif()
endforeach()
