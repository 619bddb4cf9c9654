# The programs, as programs/list.tsv lists them, and what each one's folder says of it: the build's
# one reader of them (scripts/programs is the shell's, web/programs.mjs the pages'). A program is
# its folder, programs/<name>/; the list names it, its kind and the keys a run takes.
#   numteach_read_programs()               reads the list; all_programs: the names, in its order
#   program_field(VARIABLE NAME FIELD)     a program's field: kind and keys (the list's), short_hu,
#                                          short_en, summary_hu and summary_en (its about.tsv)
#   numteach_program(SOURCES … LIBRARIES …) in a program's folder: the program of the folder's name

# What every program's folder holds, and what the graphics programs' hold besides.
set(program_files CMakeLists.txt about.tsv example.txt manual.cmake icon.cpp)
set(program_files_graphics settings.h)
set(program_about_fields short_hu short_en summary_hu summary_en)

# The fields of programs/<name>/about.tsv ("FIELD<tab>TEXT" a line, # starting a comment line).
# The texts may hold semicolons, so they are kept as strings, never as CMake lists.
function(read_program_about name)
  set(file ${PROJECT_SOURCE_DIR}/programs/${name}/about.tsv)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} about)
  foreach(field IN LISTS program_about_fields)
    if(NOT "\n${about}\n" MATCHES "\n${field}\t([^\t\n]+)\n")
      message(FATAL_ERROR "programs/${name}/about.tsv has no line \"${field}<tab>TEXT\"")
    endif()
    set_property(GLOBAL PROPERTY program_${name}_${field} "${CMAKE_MATCH_1}")
  endforeach()
endfunction()

function(numteach_read_programs)
  set(list_file ${PROJECT_SOURCE_DIR}/programs/list.tsv)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list_file})
  file(STRINGS ${list_file} lines ENCODING UTF-8)
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#" OR line STREQUAL "")
      continue()
    endif()
    if(NOT line MATCHES "^([a-z][a-z0-9_]*)\t(console|graphics)\t([1-9][0-9]*)$")
      message(FATAL_ERROR "programs/list.tsv: \"${line}\" is not a name, a kind (console or graphics) and the keys a run takes, tab-separated")
    endif()
    set(name ${CMAKE_MATCH_1})
    set_property(GLOBAL PROPERTY program_${name}_kind ${CMAKE_MATCH_2})
    set_property(GLOBAL PROPERTY program_${name}_keys ${CMAKE_MATCH_3})
    foreach(file IN LISTS program_files program_files_${CMAKE_MATCH_2})
      if(NOT EXISTS ${PROJECT_SOURCE_DIR}/programs/${name}/${file})
        message(FATAL_ERROR "programs/list.tsv lists ${name}, whose folder has no ${file}: programs/${name}/${file} is needed "
                            "(docs/adding.md, \"Adding a program\", says what it holds)")
      endif()
    endforeach()
    read_program_about(${name})
    list(APPEND names ${name})
  endforeach()
  set(all_programs ${names} PARENT_SCOPE)
endfunction()

function(program_field variable name field)
  get_property(known GLOBAL PROPERTY program_${name}_${field} SET)
  if(NOT known)
    message(FATAL_ERROR "program_field: ${name} has no field ${field}")
  endif()
  get_property(value GLOBAL PROPERTY program_${name}_${field})
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# The program of the folder this is called in, named as the folder: its sources, the libraries it
# links, and its name for the code (PROGRAM_NAME, the name it gives itself in --help and messages).
function(numteach_program)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;LIBRARIES")
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
  target_compile_definitions(${name} PRIVATE PROGRAM_NAME="${name}")
  install(TARGETS ${name} RUNTIME DESTINATION bin)
endfunction()
