// One hero's entry in the heroes panel: his name and class, his portrait (half transparent
// and locked until he is recruited) and the mark of the active hero. Touching it recruits,
// activates or dismisses the hero.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class Hero;

class CharacterItem : public engine::Component {
public:
    Hero* mHero = nullptr;
    engine::Handle<engine::ui::Text> mName;               // "Name"
    engine::Handle<engine::GameObject> mLock;             // "Lock"
    engine::Handle<engine::GameObject> mSelectedFrame;    // "Selected"
    engine::Handle<engine::GameObject> mSelected;         // "Selected/Icon"
    engine::Handle<engine::ui::Text> mSelectedLabel;      // "Selected/Label": "Make active" or "Active"
    engine::Handle<engine::ui::Image> mSelectedBox;       // "Selected/Box"
    engine::Handle<engine::ui::Image> mCard;              // the card's own picture, gold for the active hero
    engine::Handle<engine::ui::Image> mCharacterIcon;     // "CharacterIcon"
    engine::Handle<engine::ui::Button> mButton;

    // Shows `hero`: name, portrait, lock, the switch (its mark and label) and whether he is
    // the active hero.
    void Set(Hero* hero);
    // Every entry beside this one shows its hero again (after the active hero changed).
    void RefreshAll();
    // Not recruited: opens the recruitment panel. Active: he steps down. Recruited while no
    // hero is active: he becomes the active hero. Another hero active: nothing.
    void onClick();
    // The selection mark is shown.
    bool Active() const;

    // "<hero>\n(<class>)", the name line of the heroes list and the choice panel.
    static std::string NameLine(const Hero& hero);
    // The active hero's card and label colour.
    static constexpr engine::Color ActiveGold{1.0f, 0.86f, 0.5f, 1};

protected:
    void awake() override;
};

}  // namespace game
