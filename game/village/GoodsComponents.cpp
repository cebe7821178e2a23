/*
 * Registers the components of the goods panels with the engine's type table, each under a text key
 * equal to its class name.
 */
#include "game/village/GoodsComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/village/Item.h"
#include "game/village/PanelDrag.h"
#include "game/village/PanelEquipment.h"
#include "game/village/PanelInfo.h"
#include "game/village/PanelInventory.h"
#include "game/village/PanelPreview.h"
#include "game/village/PanelRecipePreview.h"
#include "game/village/PanelWarehouse.h"
#include "game/village/SellList.h"

namespace game {

// Has to run before a component is looked up by one of these keys. The compiler does not tie a key
// to its class: renaming a class leaves the old key in force until the string is changed too.
void registerGoodsComponents() {
    using engine::ComponentTypes;
    ComponentTypes::add<Item>("Item");
    ComponentTypes::add<SellList>("SellList");
    ComponentTypes::add<PanelInventory>("PanelInventory");
    ComponentTypes::add<PanelWarehouse>("PanelWarehouse");
    ComponentTypes::add<PanelEquipment>("PanelEquipment");
    ComponentTypes::add<PanelInfo>("PanelInfo");
    ComponentTypes::add<PanelDrag>("PanelDrag");
    ComponentTypes::add<PanelPreview>("PanelPreview");
    ComponentTypes::add<PanelRecipePreview>("PanelRecipePreview");
}

}  // namespace game
