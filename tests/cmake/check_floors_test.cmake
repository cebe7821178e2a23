# The include check of the engine floors (cmake/CheckFloors.cmake) on a small made-up tree:
# each case writes one file into a module and expects the check to pass or to name the
# offending include.
#   cmake -DSOURCE_ROOT=<repo> -DWORK=<scratch dir> -P check_floors_test.cmake
cmake_minimum_required(VERSION 3.22)
set(checker ${SOURCE_ROOT}/cmake/CheckFloors.cmake)

# module | allowed floors | file in the module | its include | expected: ok or a piece of the error
set(cases
  "physics|core,physics,scene|Ray.cpp|engine/scene/Camera.h|ok"
  "physics|core,physics,scene|Taps.cpp|engine/ui/UiSystem.h|engine/physics/Taps.cpp includes engine/ui/UiSystem.h"
  "core|core|Setup.cpp|engine/render/Mesh.h|module core may include only core"
  "core|core|Items.h|game/core/ItemData.h|the engine never includes the game"
  "core|core|Glue.cpp|engine/EngineSetup.h|includes engine/EngineSetup.h"
  "platform|core,platform,ui,ROOT|Window.cpp|engine/EngineSetup.h|ok"
  "ui|core,input,scene,ui|Canvas.cpp|<engine/input/PointerState.h>|ok"
  "input|core,input|Keys.h|<engine/ui/Button.h>|includes engine/ui/Button.h"
  "core|core|Random.cpp|../scene/Camera.h|includes ../scene/Camera.h: include other modules by their path"
  "core|core|Time.cpp|./Own.h|ok"
)

set(failures 0)
set(index 0)
foreach(row ${cases})
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 module)
  list(GET row 1 allowed)
  list(GET row 2 name)
  list(GET row 3 header)
  list(GET row 4 expected)
  math(EXPR index "${index} + 1")
  set(root ${WORK}/case${index})
  file(REMOVE_RECURSE ${root})
  if(header MATCHES "^<")
    set(line "#include ${header}")
  else()
    set(line "#include \"${header}\"")
  endif()
  file(WRITE ${root}/engine/${module}/${name} "// case ${index}\n#include <vector>\n${line}\n")
  # An include of the module's own headers is always fine.
  file(WRITE ${root}/engine/${module}/Own.h "#include \"engine/${module}/Own.h\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${root} -DTREE=engine -DMODULE=${module}
                          -DALLOWED=${allowed} -P ${checker}
                  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(expected STREQUAL "ok")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "case ${index}: ${module}/${name} including ${header} should pass:\n${err}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${err}" "${expected}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      message(SEND_ERROR "case ${index}: ${module}/${name} including ${header} should fail naming "
                         "\"${expected}\"; status ${status}:\n${err}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include-check cases went wrong")
endif()
