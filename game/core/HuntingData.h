// The hunting list ("Data/HuntingData"): which enemy kinds can be hunted, where, and with
// which licence at what price.
#pragma once

#include <string>
#include <vector>

#include "game/core/EnemyType.h"
#include "game/core/LicenseType.h"
#include "game/core/MapType.h"
#include "game/core/text/TranslateState.h"

namespace game {

struct HuntingData {
    EnemyType Type = EnemyType::None;  // the hunted kind
    game::MapType MapType = game::MapType::None;  // the battle map of the hunt
    TranslateState Description = TranslateState::None;
    game::LicenseType LicenseType = game::LicenseType::PlagueHunter;  // the licence needed
    int LicensePrice = 0;                                  // in gold
    std::string Icon;  // name of the icon shown when buying the licence (Content::GetIcon)

    template <class V>
    void visitFields(V& v) {
        v("Type", Type);
        v("MapType", MapType);
        v("Description", Description);
        v("LicenseType", LicenseType);
        v("LicensePrice", LicensePrice);
        v("Icon", Icon);
    }
};

struct HuntingDataList {
    std::vector<HuntingData> Data;

    template <class V>
    void visitFields(V& v) {
        v("Data", Data);
    }
};

}  // namespace game
