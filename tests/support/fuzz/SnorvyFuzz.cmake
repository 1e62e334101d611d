# snorvy_fuzz_layer(<layer> TARGETS <name>... COVERAGE <source>... LINK <library>...)
#
# libFuzzer targets of one layer, from the calling folder's FuzzTargets.cpp (which defines
# fuzzing::<layer>Targets()). COVERAGE lists the sources compiled once more with coverage for the
# fuzzer to steer by; the rest comes from the ordinary libraries in LINK. They need clang:
#   cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
#   ninja -C build/fuzz fuzz_<layer>            # each target for FUZZ_SECONDS (default 20)
# A crash input is written to regressions/<target>/ beside the calling CMakeLists.txt, where the
# layer's tests replay it; commit it with the mend.
set(SNORVY_FUZZ_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR})

function(snorvy_fuzz_layer layer)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    return()
  endif()
  cmake_parse_arguments(FUZZ "" "" "TARGETS;COVERAGE;LINK" ${ARGN})
  set(FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzz target runs under the fuzz target")

  # clang 14 cannot put coverage and the undefined-behaviour checks into one coroutine ("Cannot
  # represent a difference across sections"), so files with coroutines get coverage and the
  # address checks only.
  set(plain ${CMAKE_CURRENT_SOURCE_DIR}/FuzzTargets.cpp)
  set(coroutines)
  foreach(source ${FUZZ_COVERAGE})
    file(READ ${source} text)
    if(text MATCHES "co_(await|return|yield)")
      list(APPEND coroutines ${source})
    else()
      list(APPEND plain ${source})
    endif()
  endforeach()
  # The covered copies come before the ordinary libraries on the link line, so they are the ones used.
  set(covered)
  if(coroutines)
    add_library(${layer}_fuzzcov_coroutines STATIC ${coroutines})
    target_compile_options(${layer}_fuzzcov_coroutines PRIVATE -O1 -g -fsanitize=fuzzer-no-link,address)
    target_link_libraries(${layer}_fuzzcov_coroutines PUBLIC ${FUZZ_LINK})
    set(covered ${layer}_fuzzcov_coroutines)
  endif()
  add_library(${layer}_fuzzcov STATIC ${plain})
  target_compile_options(${layer}_fuzzcov PRIVATE -O1 -g -fsanitize=fuzzer-no-link,address,undefined)
  target_link_libraries(${layer}_fuzzcov PUBLIC ${covered} ${FUZZ_LINK})

  set(executables)
  foreach(target ${FUZZ_TARGETS})
    add_executable(fuzz_${target} ${SNORVY_FUZZ_SUPPORT_DIR}/fuzz_main.cpp)
    target_compile_definitions(fuzz_${target} PRIVATE SNORVY_FUZZ_TARGET="${target}"
                               SNORVY_FUZZ_TARGETS=${layer}Targets)
    target_compile_options(fuzz_${target} PRIVATE -O1 -g -fsanitize=fuzzer,address,undefined)
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(fuzz_${target} PRIVATE ${layer}_fuzzcov)
    list(APPEND executables fuzz_${target})
  endforeach()

  add_custom_target(fuzz_${layer}
    COMMAND ${SNORVY_FUZZ_SUPPORT_DIR}/run_fuzzers.sh ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR}
            ${FUZZ_SECONDS} ${FUZZ_TARGETS}
    DEPENDS ${executables}
    USES_TERMINAL
    COMMENT "Fuzzing the ${layer} layer's readers for ${FUZZ_SECONDS} s per target")
  if(NOT TARGET fuzz)
    add_custom_target(fuzz)
  endif()
  add_dependencies(fuzz fuzz_${layer})
endfunction()
