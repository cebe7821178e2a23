#include "game/village/inhabitants/HeroCity.h"

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/creatures/CharacterBar.h"
#include "game/services/CameraController.h"
#include "game/ui/ManagerUI.h"
#include "game/village/recruitment/PanelChoose.h"

namespace game {

HeroCity* HeroCity::On(const engine::GameObject& figure) {
    std::vector<HeroCity*> found;
    figure.getComponents(found);
    for (HeroCity* c : found)
        if (!c->isDestroying()) return c;
    return nullptr;
}

void HeroCity::awake() {
    Character::awake();
    NavigationAgent = engine::Handle<engine::NavMeshAgent>(getComponent<engine::NavMeshAgent>());
    if (engine::NavMeshAgent* agent = NavigationAgent.get()) agent->setEnabled(false);
}

engine::Routine HeroCity::NormalMeleeAttack() { co_return; }
engine::Routine HeroCity::NormalCasterAttack() { co_return; }

void HeroCity::Set(Hero* hero) {
    mHero = hero;
    CharacterBar* bar = gameObject().getComponentInChildren<CharacterBar>(true);
    if (!bar) return;
    // The bar clears its button once, before it adds the first handler, so a figure taken
    // back from the pool keeps only the handler of the behaviour it carries now.
    clickId_ = bar->Set([h = engine::Handle<HeroCity>(this)] {
        if (HeroCity* c = h.get()) c->onCanvas();
    }, &gameObject());
    bar->SetCanvasVisible(true);
}

void HeroCity::onDestroy() {
    // The figure goes back to the pool: its talk button forgets this behaviour's handler
    // (a behaviour added meanwhile to the same figure keeps its own).
    CharacterBar* bar = gameObject().getComponentInChildren<CharacterBar>(true);
    if (engine::ui::Button* button = bar ? bar->mCanvasButton.get() : nullptr; button && clickId_)
        button->onClick.remove(clickId_);
}

void HeroCity::onCanvas() {
    if (!mHero) return;
    CameraController::SetTarget(&gameObject());
    if (PanelChoose* choose = ManagerUI::GetPanel<PanelChoose>()) {
        choose->Set(mHero);
        choose->Show();
    }
}

}  // namespace game
