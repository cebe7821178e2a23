/*
 * Ties text names to the component classes of village life, so that the engine can find a class by
 * its name. It has to run before one of these names is looked up.
 */
#include "game/village/inhabitants/VillageLifeComponents.h"

#include "engine/core/ComponentTypes.h"
#include "game/village/farm/Farm.h"
#include "game/village/farm/FarmGround.h"
#include "game/village/inhabitants/FriendlyNPC.h"
#include "game/village/inhabitants/HeroCity.h"
#include "game/village/inhabitants/PanelDialogue.h"
#include "game/village/inhabitants/Ripple.h"
#include "game/village/inhabitants/TeamHandler.h"
#include "game/village/shop/BuyItem.h"
#include "game/village/shop/CountSelector.h"
#include "game/village/shop/PanelBuy.h"
#include "game/village/shop/PanelBuyCount.h"

namespace game {

void registerVillageLifeComponents() {
    // The text is the key and is independent of the C++ name: renaming a class leaves lookups
    // working as long as its text stays, while changing the text breaks whatever still uses the
    // old one. A new component needs its own line here.
    engine::ComponentTypes::add<FriendlyNPC>("FriendlyNPC");
    engine::ComponentTypes::add<PanelDialogue>("PanelDialogue");
    engine::ComponentTypes::add<PanelBuy>("PanelBuy");
    engine::ComponentTypes::add<BuyItem>("BuyItem");
    engine::ComponentTypes::add<PanelBuyCount>("PanelBuyCount");
    engine::ComponentTypes::add<CountSelector>("CountSelector");
    engine::ComponentTypes::add<Ripple>("Ripple");
    engine::ComponentTypes::add<Farm>("Farm");
    engine::ComponentTypes::add<FarmGround>("FarmGround");
    engine::ComponentTypes::add<TeamHandler>("TeamHandler");
    engine::ComponentTypes::add<HeroCity>("HeroCity");
}

}  // namespace game
