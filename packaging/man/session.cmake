# cmake -DPROGRAM=… -DNAME=… -DFOLDER=… -DRUN_FILE=… -DOUTPUT=… -P session.cmake: the runs a manual
# page shows, written from the program itself, so that the page shows what the program writes
# (a change of its words is a change of the page with no more ado). In FOLDER lie the data files:
# RUN_FILE (none where RUN_FILE is empty), which the program runs on with every key from an
# empty input, and wrong.txt, on which it stops with its message. OUTPUT becomes a script of two
# values for fill_page.cmake: RUN_EXAMPLE and FAULT_EXAMPLE, each a shell session in roff.

include(${CMAKE_CURRENT_LIST_DIR}/roff.cmake)

# The session: the data file shown with cat, the program's call, what it writes, and, where it
# fails, its exit status.
function(session variable file call)
  file(READ ${FOLDER}/${file} data)
  execute_process(COMMAND ${PROGRAM} ${file} INPUT_FILE /dev/null WORKING_DIRECTORY ${FOLDER}
                  OUTPUT_VARIABLE written ERROR_VARIABLE written RESULT_VARIABLE status)
  roff(data "${data}")
  roff(written "${written}")
  set(text ".RS\n.EX\n$ cat ${file}\n${data}$ ${call}\n${written}")
  if(NOT status EQUAL 0)
    string(APPEND text "$ echo $?\n${status}\n")
  endif()
  set(${variable} "${text}.EE\n.RE" PARENT_SCOPE)
endfunction()

set(RUN_EXAMPLE "")
if(RUN_FILE)
  session(RUN_EXAMPLE ${RUN_FILE} "${NAME} ${RUN_FILE} </dev/null")
endif()
session(FAULT_EXAMPLE wrong.txt "${NAME} wrong.txt")
file(WRITE ${OUTPUT} "set(RUN_EXAMPLE [=[${RUN_EXAMPLE}]=])\nset(FAULT_EXAMPLE [=[${FAULT_EXAMPLE}]=])\n")
