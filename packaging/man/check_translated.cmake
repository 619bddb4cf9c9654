# cmake -DFOLDER=hu -DNAMES=a,b… -P check_translated.cmake: stops the build, naming the page, where
# po4a left a page out of FOLDER because po/hu.po does not translate all of it.
string(REPLACE "," ";" names "${NAMES}")
foreach(name IN LISTS names)
  if(NOT EXISTS ${FOLDER}/${name}.1.in)
    message(FATAL_ERROR "packaging/man: po/${FOLDER}.po does not translate all of ${name}'s manual page "
                        "(a sentence is missing or fuzzy): `cmake --build build --target man_po` brings it up to "
                        "date for translation")
  endif()
endforeach()
