// The recruitment panel of a hero not yet recruited: his name, description, skills and the
// price in gold, diamonds and won missions; whatever the player lacks is red, and Recruit
// asks before it takes the price.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"
#include "game/village/recruitment/SkillRecruitItem.h"

namespace game {

class CharacterItem;
class Hero;

class PanelRecruit : public Panel {
public:
    engine::Handle<engine::ui::Text> mName;         // "Name"
    engine::Handle<engine::ui::Text> mDescription;  // "Description"
    engine::Handle<engine::ui::Text> mCost;         // "Cost"
    engine::Handle<engine::ui::Text> mMission;      // "Cost/Mission/Text"
    engine::Handle<engine::ui::Text> mGold;         // "Cost/Gold/Count"
    engine::Handle<engine::ui::Text> mDiamonds;     // "Cost/Token/Count"
    engine::Handle<engine::ui::Image> mIcon;        // "Icon"
    engine::Handle<engine::ui::Button> mRecruit;    // "Recruit"
    engine::Handle<engine::ui::Text> mRecruitText;  // "Recruit/Text"
    std::vector<engine::Handle<SkillRecruitItem>> mSkills;
    engine::Handle<CharacterItem> mSelected;  // the entry that opened the panel
    Hero* mHero = nullptr;

    // Shows `hero` and his price; remembers the heroes-list entry to refresh.
    void Set(Hero* hero, CharacterItem* entry);
    // Whether the player can pay the hero's price and has won enough missions.
    static bool CanRecruit(const Hero& hero);
    // The Recruit button: asks "Do you want to recruit this dwarf?" over this panel.
    void onRecruit();
    // Yes: pays the price, recruits the hero (not made active), refreshes his entry and
    // closes the question and this panel. When the price can no longer be paid nothing
    // changes and only the question closes.
    void onYes();
    // Closes normally; the dimming layer goes back behind the heroes panel.
    void Hide() override;

protected:
    void Awake() override;
};

}  // namespace game
