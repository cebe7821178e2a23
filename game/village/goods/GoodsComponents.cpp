/*
 * Fills the engine's component type table for the goods interface: the slot, the sell list and the
 * panels around them. Each entry ties a C++ class to a string, and nothing else happens here.
 */
#include "game/village/goods/GoodsComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/village/goods/Item.h"
#include "game/village/goods/PanelDrag.h"
#include "game/village/goods/PanelEquipment.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/goods/PanelRecipePreview.h"
#include "game/village/goods/PanelWarehouse.h"
#include "game/village/goods/SellList.h"

namespace game {

void registerGoodsComponents() {
    using engine::ComponentTypes;
    // The string, not the class name, is the key that content refers to, so a renamed class has to
    // keep its string.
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
