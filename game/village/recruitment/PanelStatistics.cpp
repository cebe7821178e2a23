/*
 * Shows the player's craft levels on bars and as text. Awake looks up the parts of each craft
 * once, and Show copies the levels from the player at every opening, so a level that changes while
 * the panel is open appears at the next Show.
 */
#include "game/village/recruitment/PanelStatistics.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/player/Player.h"
#include "game/ui/UiHelpers.h"
#include "game/village/recruitment/PanelCharacterBuy.h"

namespace game {

namespace {
// A missing holder gives a Craft with empty handles, which show then passes over.
PanelStatistics::Craft findCraft(engine::GameObject& root, const std::string& path) {
    PanelStatistics::Craft c;
    if (engine::GameObject* holder = FindChild(root, path)) {
        c.mSkill = engine::Handle(FindPart<engine::ui::Slider>(*holder, "Skill"));
        c.mPercent = engine::Handle(FindPart<engine::ui::Text>(*holder, "Percent"));
    }
    return c;
}

void show(PanelStatistics::Craft& c, int level) {
    if (auto* s = c.mSkill.get()) {
        // The range is fixed to 0 to 100 before the value is set, so the level is the percentage
        // itself: level 35 puts the bar at 35 and the text at "35%".
        s->setMinValue(0);
        s->setMaxValue(100);
        s->setValue(static_cast<float>(level), false);
    }
    if (auto* t = c.mPercent.get()) t->setText(std::to_string(level) + "%");
}
}  // namespace

void PanelStatistics::Awake() {
    Panel::Awake();
    mAlchemy = findCraft(gameObject(), "Skills/Alchemy");
    mFarming = findCraft(gameObject(), "Skills/Farming");
    mCrafting = findCraft(gameObject(), "Skills/Crafting");
}

void PanelStatistics::Show() {
    Panel::Show();
    const Player& p = Player::Instance();
    show(mAlchemy, p.Alchemy);
    show(mFarming, p.Farming);
    show(mCrafting, p.Crafting);
}

void PanelStatistics::Hide() {
    Panel::Hide();
    PanelCharacterBuy::ReturnDimming();
}

}  // namespace game
