/*
 * Builds the table of heroes in code and answers lookups by hero kind. Init appends one row per
 * hero, and each row's constructor turns its skill keys into pointers to rows of the skill table,
 * so that table has to be filled first. Get then hands out pointers into the shared vector, which
 * stay valid only while no row is added or removed.
 */
#include "game/core/HeroData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/EnumNames.h"

namespace game {

std::vector<HeroData> HeroData::mData;

// The description comes before the class name here, while the fields are declared the other way
// round; both are TranslateState, so swapped arguments would compile unnoticed.
HeroData::HeroData(HeroType type, HeroAttackType attackType, HeroClassType classType,
                   std::vector<HeroClassUseItemGroupType> useGroups, TranslateState description,
                   TranslateState className, int priceGold, int priceDiamonds, std::array<SkillState, 3> skills,
                   std::array<int, 4> parameters, int missionsWon)
    : mType(type),
      mAttackType(attackType),
      mClassType(classType),
      mClassUseItemGroup(std::move(useGroups)),
      mClassName(className),
      mDescription(description),
      mPriceGold(priceGold),
      mPriceDiamonds(priceDiamonds),
      BuyReqMissionComplete(missionsWon),
      BaseHealth(parameters[0]),
      BaseMana(parameters[1]),
      BaseStrength(parameters[2]),
      BaseMagic(parameters[3]) {
    // The pointers are looked up once and kept, so the skill table's rows must stay where they are
    // afterwards.
    for (std::size_t i = 0; i < skills.size(); ++i) mSkills[i] = SkillData::Get(skills[i]);
}

// Groups are compared exactly, never expanded: Belilo lists Rogue and WarriorAndRogue, so he
// accepts an item of either group but refuses one marked Warrior.
bool HeroData::CanUseItemClassGroupType(HeroClassUseItemGroupType type) const {
    return type == HeroClassUseItemGroupType::None ||
           std::find(mClassUseItemGroup.begin(), mClassUseItemGroup.end(), type) != mClassUseItemGroup.end();
}

void HeroData::Init() {
    // A repeated call must not append the heroes again or move rows whose addresses Get has given
    // out.
    if (!mData.empty()) return;
    using G = HeroClassUseItemGroupType;
    using S = SkillState;
    using T = TranslateState;
    mData.reserve(5);
    // Read as 1 gold, 1 diamond, 200 health, 0 mana, 80 strength, 0 magic, and no missions won
    // beforehand.
    mData.emplace_back(HeroType::Falgrim, HeroAttackType::Physic, HeroClassType::Warrior,
                       std::vector<G>{G::Warrior, G::WarriorAndRogue}, T::DescriptionWarrior, T::ClassWarrior, 1, 1,
                       std::array<S, 3>{S::WarriorHit, S::WarriorFocus, S::WarriorCharge},
                       std::array<int, 4>{200, 0, 80, 0}, 0);
    mData.emplace_back(HeroType::Belilo, HeroAttackType::Physic, HeroClassType::Rogue,
                       std::vector<G>{G::Rogue, G::WarriorAndRogue}, T::DescriptionRogue, T::ClassRogue, 1000, 6,
                       std::array<S, 3>{S::RogueFastAttack, S::RogueThrow, S::RogueAreaAttack},
                       std::array<int, 4>{200, 0, 110, 0}, 3);
    // The MagicFrost element also makes AttacksFromAfar true for this hero.
    mData.emplace_back(HeroType::Talven, HeroAttackType::MagicFrost, HeroClassType::FrostMage,
                       std::vector<G>{G::FrostMage, G::FrostAndFireMage}, T::DescriptionFrostMage, T::ClassFrostMage,
                       3500, 8, std::array<S, 3>{S::MageFrostBolt, S::MageIceBlock, S::MageFrostArea},
                       std::array<int, 4>{400, 100, 0, 300}, 13);
    mData.emplace_back(HeroType::Agammer, HeroAttackType::MagicFire, HeroClassType::FireMage,
                       std::vector<G>{G::FireMage, G::FrostAndFireMage}, T::DescriptionFireMage, T::ClassFireMage,
                       6000, 12, std::array<S, 3>{S::MageFireBall, S::MageFireWave, S::MageMeteorStrike},
                       std::array<int, 4>{420, 100, 0, 310}, 20);
    mData.emplace_back(HeroType::Durak, HeroAttackType::Holy, HeroClassType::Paladin, std::vector<G>{G::Paladin},
                       T::DescriptionPaladin, T::ClassPaladin, 10000, 15,
                       std::array<S, 3>{S::PaladinHolyAttack, S::PaladinHolyEnergy, S::PaladinGodHeal},
                       std::array<int, 4>{300, 100, 200, 200}, 25);
    engine::Log::info("HeroData initialized.");
}

// Searches in table order; Count, None and any call before Init find no row and give null.
const HeroData* HeroData::Get(HeroType type) {
    for (const HeroData& d : mData)
        if (d.mType == type) return &d;
    engine::Log::warning("Not found : " + EnumName(type) + " in HeroData");
    return nullptr;
}

}  // namespace game
