# The two plotting programs: one shared run of a stage per function (four built-in ones or the
# user's own), each program with its own settings.
# The run is a library of its own so that the tests can drive it on the headless twin.
add_library(plotting_stages STATIC plotting/stages.cpp)
target_include_directories(plotting_stages PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(plotting_stages PUBLIC plotting plotting_data program_command_line)
# The stages' last pictures in PNG files (--png), where the system writes the user's files and
# libpng is found; elsewhere the option is not offered.
if(PLATFORM_WRITES_FILES AND TARGET graph_png)
  target_sources(plotting_stages PRIVATE plotting/pictures.cpp)
  target_link_libraries(plotting_stages PUBLIC graph_png)
else()
  target_sources(plotting_stages PRIVATE plotting/no_pictures.cpp)
endif()

foreach(program quadplot quadsketch)
  add_executable(${program} ${program}/main.cpp)
  target_link_libraries(${program} PRIVATE plotting_stages graph_window)
endforeach()
