# Runs `snorvy --headless --frames 120 --log-level all` in a fresh documents folder and checks
# the boot lines come out in order, and that usage errors exit 2.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Network time and the reachability probe go to a closed port on this machine, never to the
# public hosts the build names.
set(offline "-internet probe url" "http://127.0.0.1:9/generate_204" -CloudTimeNTPServer1 127.0.0.1:9
            -CloudTimeNTPServer2 127.0.0.1:9 -CloudTimeNTPServer3 127.0.0.1:9)
execute_process(COMMAND ${SNORVY} --headless --frames 120 --log-level all --documents-dir ${WORK}/docs ${offline}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "snorvy exited ${code}:\n${err}")
endif()
set(expected
  "[BootSceneLoader] Starting everything now..."
  "[BootSceneLoader] sceneDidLoad: scenesWaitingToBeBooted: "
  "[BOOT] Starting the boot chain"
  "[BOOT] Game Start Event Invoke"
  "[GameFlowController] gameStartAfterLoad"
  "[GameFlowController] finalBootStep")
set(rest "${err}")
foreach(line IN LISTS expected)
  string(FIND "${rest}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing or out of order: '${line}'\n--- output ---\n${err}")
  endif()
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
# Once the format switches, lines carry the seconds since the scene loaded.
if(NOT err MATCHES "\\[[0-9.]+\\] \\[BOOT\\] Starting the boot chain")
  message(FATAL_ERROR "boot chain line is not timestamped:\n${err}")
endif()

execute_process(COMMAND ${SNORVY} --no-such-option RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "Usage:")
  message(FATAL_ERROR "an unknown option should print the usage and exit 2 (got ${code})")
endif()
execute_process(COMMAND ${SNORVY} --headless --frames 1 --data-dir ${WORK}/nowhere
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(code EQUAL 0 OR NOT err MATCHES "nowhere")
  message(FATAL_ERROR "a missing data folder should fail naming the path (got ${code}: ${err})")
endif()

# A second boot over the same documents folder reads back the ring of save files.
file(GLOB saves ${WORK}/docs/core.dmp.2.*)
if(NOT saves)
  message(FATAL_ERROR "the first boot wrote no save file into ${WORK}/docs")
endif()
execute_process(COMMAND ${SNORVY} --headless --frames 60 --log-level all --documents-dir ${WORK}/docs ${offline}
                RESULT_VARIABLE code ERROR_VARIABLE err)
# Having loaded the newest file, the ring goes on after it instead of starting again at 1.
if(NOT code EQUAL 0 OR NOT EXISTS ${WORK}/docs/core.dmp.2.3)
  file(GLOB saves ${WORK}/docs/core.dmp*)
  message(FATAL_ERROR "the second boot did not go on from the first one's state (${code}): ${saves}\n${err}")
endif()

# Frame capture writes one numbered picture every K frames.
execute_process(COMMAND ${SNORVY} --headless --frames 30 --capture ${WORK}/frames --capture-every 10
                        --documents-dir ${WORK}/docs ${offline}
                RESULT_VARIABLE code ERROR_VARIABLE err)
file(GLOB frames ${WORK}/frames/frame_*.png)
list(LENGTH frames count)
if(NOT code EQUAL 0 OR NOT count EQUAL 3)
  message(FATAL_ERROR "expected 3 captured frames, got ${count} (${code}):\n${err}")
endif()
