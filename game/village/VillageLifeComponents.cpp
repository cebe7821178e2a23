/*
 * Registers the components of village life, such as the shop, dialogue and farm, with the engine's
 * type table, each under a text key equal to its class name.
 */
#include "game/village/VillageLifeComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/village/BuyItem.h"
#include "game/village/Farm.h"
#include "game/village/FarmGround.h"
#include "game/village/FriendlyNPC.h"
#include "game/village/CountSelector.h"
#include "game/village/PanelBuy.h"
#include "game/village/PanelBuyCount.h"
#include "game/village/PanelDialogue.h"
#include "game/village/Ripple.h"

namespace game {

// The shop is registered here and not with the goods panels. A new component of this group needs
// its own line and its header above, and its key has to be registered before it is looked up.
void registerVillageLifeComponents() {
    engine::ComponentTypes::add<FriendlyNPC>("FriendlyNPC");
    engine::ComponentTypes::add<PanelDialogue>("PanelDialogue");
    engine::ComponentTypes::add<PanelBuy>("PanelBuy");
    engine::ComponentTypes::add<BuyItem>("BuyItem");
    engine::ComponentTypes::add<PanelBuyCount>("PanelBuyCount");
    engine::ComponentTypes::add<CountSelector>("CountSelector");
    engine::ComponentTypes::add<Ripple>("Ripple");
    engine::ComponentTypes::add<Farm>("Farm");
    engine::ComponentTypes::add<FarmGround>("FarmGround");
}

}  // namespace game
