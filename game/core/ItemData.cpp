/*
 * Translates a statistic's key into the matching field of an item record, so callers can pick
 * statistics at run time.
 */
#include "game/core/ItemData.h"

namespace game {

int ItemData::GetParameter(ParameterType type) const {
    switch (type) {
        case ParameterType::AttackPower: return AttackPower;
        case ParameterType::MagicPower: return MagicPower;
        case ParameterType::Strength: return Strength;
        case ParameterType::Magic: return Magic;
        case ParameterType::Vitality: return Vitality;
        case ParameterType::HitChance: return HitChance;
        case ParameterType::CritChance: return CritChance;
        case ParameterType::PhysicProtection: return PhysicProtection;
        case ParameterType::FireProtection: return FireProtection;
        case ParameterType::IceProtection: return IceProtection;
    }
    // Reached only by a value cast from outside the enumerators; a new enumerator needs its own
    // case above.
    return 0;
}

}  // namespace game
