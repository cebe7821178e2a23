// The small choice shown when the player touches the active hero in the village: his
// equipment or his skills.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class Hero;

class PanelChoose : public Panel {
public:
    Hero* mHero = nullptr;
    engine::Handle<engine::ui::Text> mName;  // "Name"

    void Set(Hero* hero);
    // Opens the skills panel for the hero, dimmed behind the inventory's place, and closes.
    void onSkills();
    // Opens the equipment panel for the hero, dimmed behind the inventory's place, and closes.
    void onEquipment();
    // Closes silently and lets the camera go.
    void Hide() override;
    // The close button: closes and removes the dimming layer.
    void CloseHide();

protected:
    void Awake() override;
};

}  // namespace game
