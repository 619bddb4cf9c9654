# cmake -DPROGRAM=… -DEXPECTED=… -P whole_run.cmake: a console program run as a teacher runs it
# for a handout, every key from an empty input, against its expected transcript (EXPECTED, with
# its waits' markers, "⏸ wait N" and a line end, taken out); or, with EXPECTED empty, a program
# run to its end (status 0).
execute_process(COMMAND ${PROGRAM} INPUT_FILE /dev/null OUTPUT_VARIABLE written ERROR_VARIABLE errors
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}: ${errors}")
endif()
if(EXPECTED)
  file(READ ${EXPECTED} transcript)
  string(REGEX REPLACE "⏸ wait [0-9]+\n" "" transcript "${transcript}")
  if(NOT written STREQUAL transcript)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/written.txt "${written}")
    message(FATAL_ERROR "${PROGRAM} does not write ${EXPECTED} (it wrote ${CMAKE_CURRENT_BINARY_DIR}/written.txt); "
                        "where the change is meant, scripts/update-expected writes it anew")
  endif()
endif()
