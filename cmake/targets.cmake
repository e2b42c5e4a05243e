# A library of the source files at `paths`, folders or files, except main.cpp and those that an earlier library has.
# Programs link all of it, because component types register themselves and nothing else may name them.
function(matchstick_library name paths)
  list(TRANSFORM paths APPEND "/*.cpp" REGEX "^[^.]*$")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${paths})
  get_property(taken GLOBAL PROPERTY MATCHSTICK_LIBRARY_SOURCES)
  list(REMOVE_ITEM sources ${taken})
  set_property(GLOBAL APPEND PROPERTY MATCHSTICK_LIBRARY_SOURCES ${sources})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  target_sources(${name} INTERFACE
    "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>")
endfunction()

function(matchstick_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
