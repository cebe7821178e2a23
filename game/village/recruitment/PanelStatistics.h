// The player's three crafts, farming, alchemy and crafting, each as a level from 0 to 100
// on a bar and in per cent.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class PanelStatistics : public Panel {
public:
    struct Craft {
        engine::Handle<engine::ui::Slider> mSkill;  // "Skill"
        engine::Handle<engine::ui::Text> mPercent;  // "Percent"
    };
    Craft mAlchemy;   // "Skills/Alchemy"
    Craft mFarming;   // "Skills/Farming"
    Craft mCrafting;  // "Skills/Crafting"

    // Opens normally with the player's current levels.
    void Show() override;
    // Closes normally; the heroes list it was opened from stays dimmed behind.
    void Hide() override;

protected:
    void Awake() override;
};

}  // namespace game
