# ember_engine_module(NAME [ROOT] [USES module...])
#
# Builds engine/NAME/ (ROOT: the .cpp files directly in engine/) as the static library
# ember_NAME, linked PUBLIC to the libraries of the modules it USES. A module may include
# its own headers and those of every module below it (the USES, and what they stand on);
# cmake/CheckFloors.cmake checks that before the library compiles.
function(ember_engine_module name)
  cmake_parse_arguments(ARG "ROOT" "" "USES" ${ARGN})
  set(engine_dir ${CMAKE_SOURCE_DIR}/engine)
  if(ARG_ROOT)
    set(dir ${engine_dir})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    set(own "")
  else()
    set(dir ${engine_dir}/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    set(own ${name})
  endif()

  # Everything this module may include: itself and all it stands on.
  set(allowed ${own})
  foreach(dep ${ARG_USES})
    get_property(below GLOBAL PROPERTY EMBER_FLOOR_${dep})
    if(NOT TARGET ember_${dep})
      message(FATAL_ERROR "engine module ${name} uses ${dep}, which is not defined before it")
    endif()
    list(APPEND allowed ${below})
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  list(SORT allowed)
  set(floor ${allowed})
  if(ARG_ROOT)
    list(APPEND floor ROOT)
  endif()
  set_property(GLOBAL PROPERTY EMBER_FLOOR_${name} ${floor})

  add_library(ember_${name} STATIC ${sources})
  target_include_directories(ember_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep ${ARG_USES})
    target_link_libraries(ember_${name} PUBLIC ember_${dep})
  endforeach()

  string(REPLACE ";" "," allowed_arg "${floor}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/floors/${name}.checked)
  set(root_arg "")
  if(ARG_ROOT)
    set(root_arg -DROOT=ON)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR} -DMODULE=${name} ${root_arg}
            -DALLOWED=${allowed_arg} -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckFloors.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckFloors.cmake
    COMMENT "Checking the includes of engine module ${name} against its floor"
    VERBATIM)
  add_custom_target(ember_${name}_floor DEPENDS ${stamp})
  add_dependencies(ember_${name} ember_${name}_floor)
endfunction()
