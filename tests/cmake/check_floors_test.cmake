# The include check of the engine's and the game's floors (cmake/CheckFloors.cmake) on a small
# made-up tree: each case writes one file into a module and expects the check to pass or to
# name the offending include.
#   cmake -DSOURCE_ROOT=<repo> -DWORK=<scratch dir> -P check_floors_test.cmake
cmake_minimum_required(VERSION 3.22)
set(checker ${SOURCE_ROOT}/cmake/CheckFloors.cmake)

# tree | module | allowed floors | file in the module | its include | expected: ok or a piece of the error
set(cases
  "engine|physics|core,physics,scene|Ray.cpp|engine/scene/Camera.h|ok"
  "engine|physics|core,physics,scene|Taps.cpp|engine/ui/UiSystem.h|engine/physics/Taps.cpp includes engine/ui/UiSystem.h"
  "engine|core|core|Setup.cpp|engine/render/Mesh.h|module core may include only core"
  "engine|core|core|Items.h|game/core/ItemData.h|the engine never includes the game"
  "engine|core|core|Glue.cpp|engine/EngineSetup.h|includes engine/EngineSetup.h"
  "engine|platform|core,platform,ui,ROOT|Window.cpp|engine/EngineSetup.h|ok"
  "engine|ui|core,input,scene,ui|Canvas.cpp|<engine/input/PointerState.h>|ok"
  "engine|input|core,input|Keys.h|<engine/ui/Button.h>|includes engine/ui/Button.h"
  "engine|core|core|Random.cpp|../scene/Camera.h|includes ../scene/Camera.h: include other modules by their path"
  "engine|core|core|Time.cpp|./Own.h|ok"
  "game|combat|core,heroes,player,ui,services,creatures,village,engine,engine/core,engine/ui,combat|Fight.cpp|game/village/goods/PanelInventory.h|ok"
  "game|combat|core,heroes,player,ui,services,creatures,village,engine,engine/core,engine/ui,combat|Hud.cpp|engine/ui/Button.h|ok"
  "game|village|core,heroes,player,ui,services,creatures,village,engine,engine/core|Farm.cpp|game/combat/Fight.h|game module village may include only"
  "game|player|core,heroes,player,engine,engine/core|Goods.h|game/village/goods/Item.h|game/player/Goods.h includes game/village/goods/Item.h"
  "game|player|core,heroes,player,engine,engine/core|Goods.cpp|../village/goods/Item.h|includes ../village/goods/Item.h: include other modules by their path"
  "game|core|core,engine,engine/core|Tables.cpp|engine/platform/Window.h|game module core may include only"
  "game|heroes|core,heroes,engine,engine/core|Hero.cpp|game/GameSetup.h|includes game/GameSetup.h"
)

set(failures 0)
set(index 0)
foreach(row ${cases})
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 tree)
  list(GET row 1 module)
  list(GET row 2 allowed)
  list(GET row 3 name)
  list(GET row 4 header)
  list(GET row 5 expected)
  math(EXPR index "${index} + 1")
  set(root ${WORK}/case${index})
  file(REMOVE_RECURSE ${root})
  if(header MATCHES "^<")
    set(line "#include ${header}")
  else()
    set(line "#include \"${header}\"")
  endif()
  file(WRITE ${root}/${tree}/${module}/${name} "// case ${index}\n#include <vector>\n${line}\n")
  # An include of the module's own headers is always fine.
  file(WRITE ${root}/${tree}/${module}/Own.h "#include \"${tree}/${module}/Own.h\"\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${root} -DTREE=${tree} -DMODULE=${module}
                          -DALLOWED=${allowed} -P ${checker}
                  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
  if(expected STREQUAL "ok")
    if(NOT status EQUAL 0)
      message(SEND_ERROR "case ${index}: ${tree}/${module}/${name} including ${header} should pass:\n${err}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${err}" "${expected}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      message(SEND_ERROR "case ${index}: ${tree}/${module}/${name} including ${header} should fail naming "
                         "\"${expected}\"; status ${status}:\n${err}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include-check cases went wrong")
endif()
