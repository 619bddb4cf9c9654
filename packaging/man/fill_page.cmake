# cmake -DTEMPLATE=… -DVALUES=… -DSESSIONS=… -DOUTPUT=… -P fill_page.cmake: a manual page from its
# template in either language, with the values of VALUES and SESSIONS (scripts of set() calls:
# the page's values, and the runs it shows) where it names @VALUE@.
include(${VALUES})
include(${SESSIONS})
file(READ ${TEMPLATE} page)
string(REGEX MATCHALL "@[A-Za-z_]+@" named "${page}")
foreach(value IN LISTS named)
  string(REGEX REPLACE "^@(.*)@$" "\\1" value ${value})
  if(NOT DEFINED ${value})
    message(FATAL_ERROR "packaging/man: ${TEMPLATE} names @${value}@, which has no value")
  endif()
endforeach()
string(CONFIGURE "${page}" page @ONLY)
file(WRITE ${OUTPUT} "${page}")
