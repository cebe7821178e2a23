# Checks that the files of one engine module include only engine headers of the modules it
# stands on (and never game/ headers). Run by ember_engine_module before the module compiles:
#   cmake -DSOURCE_ROOT=<repo> -DMODULE=<name> [-DROOT=ON] -DALLOWED=a,b,c [-DSTAMP=<file>]
#         -P CheckFloors.cmake
# ALLOWED lists module folders; ROOT in it allows the headers directly in engine/. ROOT=ON
# checks the files directly in engine/ instead of a module folder.
cmake_minimum_required(VERSION 3.22)
string(REPLACE "," ";" allowed "${ALLOWED}")
if(ROOT)
  file(GLOB files ${SOURCE_ROOT}/engine/*.cpp ${SOURCE_ROOT}/engine/*.h)
else()
  file(GLOB_RECURSE files ${SOURCE_ROOT}/engine/${MODULE}/*.cpp ${SOURCE_ROOT}/engine/${MODULE}/*.h)
endif()
list(SORT files)

set(problems "")
foreach(file ${files})
  file(RELATIVE_PATH shown ${SOURCE_ROOT} ${file})
  # A path that climbs out of the file's folder would slip past the floor table: the engine
  # names other modules' headers by their project path only.
  file(STRINGS ${file} climbing REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
  foreach(line ${climbing})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    string(APPEND problems "  ${shown} includes ${header}: include other modules by their path from the project root (engine/<module>/...)\n")
  endforeach()
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](engine|game)/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" header "${line}")
    if(header MATCHES "^game/")
      string(APPEND problems "  ${shown} includes ${header}: the engine never includes the game\n")
      continue()
    endif()
    if(header MATCHES "^engine/([^/]+)/")
      set(target_module ${CMAKE_MATCH_1})
    else()
      set(target_module ROOT)
    endif()
    if(NOT target_module IN_LIST allowed)
      string(REPLACE ";" ", " shown_allowed "${allowed}")
      string(REPLACE "ROOT" "engine/ (EngineSetup)" shown_allowed "${shown_allowed}")
      string(APPEND problems "  ${shown} includes ${header}: module ${MODULE} may include only ${shown_allowed}\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Engine include runs up a floor (see the floor table in docs/ENGINE.md):\n${problems}")
endif()
if(STAMP)
  file(WRITE ${STAMP} "")
endif()
