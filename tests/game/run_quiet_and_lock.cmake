# The game as a user runs it: `--log-level none` prints nothing at all; a second copy on the same
# documents folder exits non-zero naming the folder; an empty folder name is refused.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(offline "-internet probe url" "http://127.0.0.1:9/generate_204" -CloudTimeNTPServer1 127.0.0.1:9
            -CloudTimeNTPServer2 127.0.0.1:9 -CloudTimeNTPServer3 127.0.0.1:9)

execute_process(COMMAND ${SNORVY} --headless --frames 120 --log-level none --documents-dir ${WORK}/quiet ${offline}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "--log-level none exited ${code} and printed:\n${out}${err}")
endif()

# The first copy runs at real time until stopped; the second starts once the first holds the folder.
execute_process(COMMAND sh -c "'${SNORVY}' --headless --log-level none --documents-dir '${WORK}/shared' & first=$!; sleep 2; '${SNORVY}' --headless --frames 10 --documents-dir '${WORK}/shared'; second=$?; kill -TERM $first; wait $first; echo \"first=$? second=$second\""
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT out MATCHES "first=0 second=[1-9]")
  message(FATAL_ERROR "two copies on one folder: ${out}\n${err}")
endif()
if(NOT err MATCHES "another copy of the game is using the documents folder ${WORK}/shared")
  message(FATAL_ERROR "the second copy does not name the folder:\n${err}")
endif()

execute_process(COMMAND ${SNORVY} --headless --frames 1 --documents-dir ""
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "--documents-dir needs a folder name")
  message(FATAL_ERROR "an empty documents folder name exited ${code}:\n${err}")
endif()
