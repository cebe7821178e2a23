// The item model: one `ItemData` record per goods kind, as authored in the item lists under
// "Data/Items". Records are shared by reference once the content registry holds them; an
// inventory slot points at the table's record, it never copies it.
#pragma once

#include <vector>

#include "game/core/HeroClassUseItemGroupType.h"
#include "game/core/ItemType.h"
#include "game/core/ParameterType.h"
#include "game/core/SlotType.h"
#include "game/core/text/TranslateState.h"

namespace game {

struct ItemData {
    int ReqLevel = 0;       // hero level needed to equip it
    int PriceGold = 1;      // price of one unit, also its selling value
    int PriceDiamonds = 0;
    int ReqFarming = 0;     // craft progressions needed to buy or use it
    int ReqAlchemy = 0;
    int ReqCrafting = 0;
    ItemType Type = ItemType::None;
    HeroClassUseItemGroupType HeroUseClassType = HeroClassUseItemGroupType::None;  // None: every class
    TranslateState Name = TranslateState::None;
    TranslateState TypeName = TranslateState::None;  // category label; also picks the use action
    TranslateState Use = TranslateState::None;
    bool Stackable = false;
    bool Usable = false;
    bool UsableInFightMode = false;
    SlotType Slot = SlotType::None;
    bool CharacterParameters = false;  // the preview shows the statistics block
    bool VisibleInItemShop = false;
    bool VisibleInFarmShop = false;
    bool VisibleInAlchemyShop = false;
    bool VisibleInCraftShop = false;
    // Bonuses while equipped, summed over a hero's equipment.
    int AttackPower = 0;
    int MagicPower = 0;
    int Strength = 0;
    int Magic = 0;
    int Vitality = 0;
    int HitChance = 0;
    int CritChance = 0;
    int PhysicProtection = 0;
    int FireProtection = 0;
    int IceProtection = 0;

    // The statistic field named by `type`; 0 for a number outside the ten.
    int GetParameter(ParameterType type) const;

    template <class V>
    void visitFields(V& v) {
        v("ReqLevel", ReqLevel);
        v("PriceGold", PriceGold);
        v("PriceDiamonds", PriceDiamonds);
        v("ReqFarming", ReqFarming);
        v("ReqAlchemy", ReqAlchemy);
        v("ReqCrafting", ReqCrafting);
        v("Type", Type);
        v("HeroUseClassType", HeroUseClassType);
        v("Name", Name);
        v("TypeName", TypeName);
        v("Use", Use);
        v("Stackable", Stackable);
        v("Usable", Usable);
        v("UsableInFightMode", UsableInFightMode);
        v("Slot", Slot);
        v("CharacterParameters", CharacterParameters);
        v("VisibleInItemShop", VisibleInItemShop);
        v("VisibleInFarmShop", VisibleInFarmShop);
        v("VisibleInAlchemyShop", VisibleInAlchemyShop);
        v("VisibleInCraftShop", VisibleInCraftShop);
        v("AttackPower", AttackPower);
        v("MagicPower", MagicPower);
        v("Strength", Strength);
        v("Magic", Magic);
        v("Vitality", Vitality);
        v("HitChance", HitChance);
        v("CritChance", CritChance);
        v("PhysicProtection", PhysicProtection);
        v("FireProtection", FireProtection);
        v("IceProtection", IceProtection);
    }
};

// One item-list asset under "Data/Items".
struct ItemDataList {
    std::vector<ItemData> Data;

    template <class V>
    void visitFields(V& v) {
        v("Data", Data);
    }
};

}  // namespace game
