# ember_floor_module(TREE NAME [ROOT] [USES module...] [TARGET target])
#
# Builds TREE/NAME/ (ROOT: the .cpp files directly in TREE/) as a static library, linked PUBLIC
# to the libraries of the modules it USES. A module may include its own headers and those of
# every module below it (the USES, and what they stand on); cmake/CheckFloors.cmake checks
# that before the library compiles, so an include that runs up a floor fails the build.
# Libraries are named ember_NAME in the engine and ember_game_NAME in the game (TARGET names
# another); a USES entry is a module of the same tree, or a library of another (ember_engine).
function(ember_floor_module tree name)
  cmake_parse_arguments(ARG "ROOT" "TARGET" "USES" ${ARGN})
  if(tree STREQUAL "engine")
    set(prefix ember_)
  else()
    set(prefix ember_${tree}_)
  endif()
  set(library ${prefix}${name})
  if(ARG_TARGET)
    set(library ${ARG_TARGET})
  endif()
  set(tree_dir ${CMAKE_SOURCE_DIR}/${tree})
  if(ARG_ROOT)
    set(dir ${tree_dir})
    file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    set(own ${tree})
  else()
    set(dir ${tree_dir}/${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    set(own ${tree}/${name})
  endif()

  # Everything this module may include: itself and all it stands on, as tree/module (or the
  # tree alone for its root headers).
  set(floor ${own})
  set(links "")
  foreach(dep ${ARG_USES})
    if(TARGET ${prefix}${dep})
      set(dep_library ${prefix}${dep})
    elseif(TARGET ${dep})
      set(dep_library ${dep})
    else()
      message(FATAL_ERROR "${tree} module ${name} uses ${dep}, which is not defined before it")
    endif()
    get_property(below GLOBAL PROPERTY EMBER_FLOOR_${dep_library})
    list(APPEND floor ${below})
    list(APPEND links ${dep_library})
  endforeach()
  list(REMOVE_DUPLICATES floor)
  list(SORT floor)
  set_property(GLOBAL PROPERTY EMBER_FLOOR_${library} ${floor})

  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${CMAKE_SOURCE_DIR})
  foreach(dep_library ${links})
    target_link_libraries(${library} PUBLIC ${dep_library})
  endforeach()

  string(REPLACE ";" "," allowed_arg "${floor}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/floors/${library}.checked)
  set(root_arg "")
  if(ARG_ROOT)
    set(root_arg -DROOT=ON)
  endif()
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${CMAKE_SOURCE_DIR} -DTREE=${tree} -DMODULE=${name} ${root_arg}
            -DALLOWED=${allowed_arg} -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckFloors.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/CheckFloors.cmake
    COMMENT "Checking the includes of ${tree} module ${name} against its floor"
    VERBATIM)
  add_custom_target(${library}_floor DEPENDS ${stamp})
  add_dependencies(${library} ${library}_floor)
endfunction()

# The engine's modules: ember_engine_module(NAME [ROOT] [USES module...]).
function(ember_engine_module name)
  ember_floor_module(engine ${name} ${ARGN})
endfunction()
