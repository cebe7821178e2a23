/*
 * Writes the player's diamonds and gold into two counters and bounces those it is told to. Awake
 * fills the static hook Player::RefreshTopBar, which reaches the panel through the shared shown_
 * handle, so the bar that woke last is the one refreshed.
 */
#include "game/village/shell/PanelTop.h"

#include <string>

#include "game/player/Player.h"
#include "game/ui/UiHelpers.h"

namespace game {

void PanelTop::Awake() {
    TakeRect();
    mDiamond = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Diamond/Count"));
    mGold = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Gold/Count"));
    if (engine::GameObject* d = FindChild(gameObject(), "Diamond")) {
        // An animator already on the counter is used; one is added only when it is lacking.
        mDiamondAnimator = engine::Handle(d->getComponent<CounterAnimation>());
        if (!mDiamondAnimator) mDiamondAnimator = engine::Handle(&d->addComponent<CounterAnimation>());
    }
    if (engine::GameObject* g = FindChild(gameObject(), "Gold")) {
        mGoldAnimator = engine::Handle(g->getComponent<CounterAnimation>());
        if (!mGoldAnimator) mGoldAnimator = engine::Handle(&g->addComponent<CounterAnimation>());
    }
    shown_ = engine::Handle(this);
    // The hook captures nothing and may outlive the bar; it then finds shown_ empty and does
    // nothing.
    Player::RefreshTopBar = [](bool gold, bool diamonds) {
        if (PanelTop* p = shown_.get()) p->Refresh(gold, diamonds);
    };
}

void PanelTop::Start() { Refresh(false, false); }

void PanelTop::Refresh(bool animGold, bool animDiamonds) {
    const Player& player = Player::Instance();
    if (auto* t = mDiamond.get()) t->setText(std::to_string(player.Diamonds));
    if (auto* t = mGold.get()) t->setText(std::to_string(player.Gold));
    if (animGold)
        if (auto* a = mGoldAnimator.get()) a->Play("GoldCount");
    if (animDiamonds)
        if (auto* a = mDiamondAnimator.get()) a->Play("GoldCount");
}

}  // namespace game
