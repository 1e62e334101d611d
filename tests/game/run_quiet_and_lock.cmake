# The game as a user runs it: `--log-level none` prints nothing at all; a second copy on the same
# documents folder exits non-zero naming the folder; a documents folder it can't write to is named
# with the real cause; files the player can't read are named and left as they are; an empty folder
# name is refused.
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

# A read-only mount (root, in a mount namespace of its own so nothing outside sees it), or a folder
# without write permission for anyone else.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
file(MAKE_DIRECTORY ${WORK}/readonly)
if(uid STREQUAL "0")
  set(cause "Read-only file system")
  execute_process(COMMAND unshare -m sh -c "mount -t tmpfs -o ro,size=64k tmpfs '${WORK}/readonly' && exec '${SNORVY}' --headless --frames 10 --documents-dir '${WORK}/readonly' ${offline}"
                  RESULT_VARIABLE code ERROR_VARIABLE err)
else()
  set(cause "Permission denied")
  file(CHMOD ${WORK}/readonly DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE)
  execute_process(COMMAND ${SNORVY} --headless --frames 10 --documents-dir ${WORK}/readonly ${offline}
                  RESULT_VARIABLE code ERROR_VARIABLE err)
  file(CHMOD ${WORK}/readonly DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
if(code EQUAL 0 OR NOT err MATCHES "cannot write to its documents folder ${WORK}/readonly" OR NOT err MATCHES "${cause}"
   OR err MATCHES "another copy")
  message(FATAL_ERROR "a documents folder the game can't write to exited ${code}:\n${err}")
endif()

# Preferences and game services the player can't read (root reads every file, so the game runs as
# the user "nobody" there): named with the reason, left untouched, never replaced.
set(unreadable ${WORK}/unreadable)
file(MAKE_DIRECTORY ${unreadable})
set(prefs_text "{\"deviceId\": {\"t\": \"s\", \"v\": \"kept-device\"}}\n")
set(services_text "{\"player\": {\"id\": \"local-player\", \"signedIn\": true}, \"achievements\": {\"ach_a_1\": 100.0}}")
file(WRITE ${unreadable}/prefs.json "${prefs_text}")
file(WRITE ${unreadable}/gameservices.json "${services_text}")
execute_process(COMMAND chmod 777 ${unreadable})
execute_process(COMMAND chmod 000 ${unreadable}/prefs.json ${unreadable}/gameservices.json)
set(as_player)
if(uid STREQUAL "0")
  set(as_player setpriv --reuid=65534 --regid=65534 --clear-groups)
endif()
execute_process(COMMAND ${as_player} ${SNORVY} --headless --frames 150 --documents-dir ${unreadable} ${offline}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
execute_process(COMMAND chmod 644 ${unreadable}/prefs.json ${unreadable}/gameservices.json)
file(READ ${unreadable}/prefs.json prefs_after)
file(READ ${unreadable}/gameservices.json services_after)
if(NOT code EQUAL 0
   OR NOT "${out}${err}" MATCHES "could not read '${unreadable}/prefs.json': Permission denied"
   OR NOT "${out}${err}" MATCHES "Could not read ${unreadable}/gameservices.json: Permission denied")
  message(FATAL_ERROR "unreadable files exited ${code} without naming them:\n${out}${err}")
endif()
if(NOT prefs_after STREQUAL prefs_text OR NOT services_after STREQUAL services_text
   OR EXISTS ${unreadable}/prefs.json.corrupt OR EXISTS ${unreadable}/gameservices.json.corrupt)
  message(FATAL_ERROR "a file the player could not read was changed:\n${prefs_after}\n${services_after}")
endif()
