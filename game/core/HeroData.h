// The hero-class table: the fixed properties of the five heroes (class, attack element,
// equipment groups, three skills, recruitment price and requirement, base statistics).
// Built once in code by Init, after the skill table; nothing here is saved.
#pragma once

#include <array>
#include <vector>

#include "game/core/HeroAttackType.h"
#include "game/core/HeroClassType.h"
#include "game/core/HeroClassUseItemGroupType.h"
#include "game/core/HeroType.h"
#include "game/core/SkillData.h"
#include "game/core/SkillState.h"
#include "game/core/text/TranslateState.h"

namespace game {

struct HeroData {
    HeroType mType = HeroType::None;
    HeroAttackType mAttackType = HeroAttackType::Physic;
    HeroClassType mClassType = HeroClassType::None;
    std::vector<HeroClassUseItemGroupType> mClassUseItemGroup;  // besides items open to all
    std::array<const SkillData*, 3> mSkills{};                   // skill-slot order; rows of SkillData
    TranslateState mClassName = TranslateState::None;
    TranslateState mDescription = TranslateState::None;
    int mPriceGold = 0;
    int mPriceDiamonds = 0;
    int BuyReqMissionComplete = 0;  // missions won before recruitment is possible
    int BaseHealth = 0;
    int BaseMana = 0;  // kept per row; the hero's mana maximum is a constant
    int BaseStrength = 0;
    int BaseMagic = 0;
    int BaseHitChance = 70;
    int BaseCritChance = 10;

    HeroData() = default;
    // `parameters` are BaseHealth, BaseMana, BaseStrength, BaseMagic; the skills are looked
    // up in the skill table, which must be filled first.
    HeroData(HeroType type, HeroAttackType attackType, HeroClassType classType,
             std::vector<HeroClassUseItemGroupType> useGroups, TranslateState description,
             TranslateState className, int priceGold, int priceDiamonds, std::array<SkillState, 3> skills,
             std::array<int, 4> parameters, int missionsWon);

    // A mage: his own attack is a bolt from afar, not a blow.
    bool AttacksFromAfar() const {
        return mAttackType == HeroAttackType::MagicFire || mAttackType == HeroAttackType::MagicFrost;
    }
    // Whether this hero may equip an item of group `type` (None: open to all).
    bool CanUseItemClassGroupType(HeroClassUseItemGroupType type) const;

    // The five rows, in table order; filled once.
    static std::vector<HeroData> mData;
    // Fills the table when it is empty and logs "HeroData initialized.".
    static void Init();
    // The row of `type`; warns "Not found : <name> in HeroData" when there is none.
    static const HeroData* Get(HeroType type);
};

}  // namespace game
