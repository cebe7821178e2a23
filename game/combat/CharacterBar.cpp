/*
 * Keeps a floating bar above its owner and switches it between two faces: a button in the "City"
 * scene, and the fight gauges in every other scene. The owner and click handler arrive through
 * Set, after which follow places the bar every frame. Gauges and texts are looked up once on
 * creation, and a missing one makes the calls that use it do nothing.
 */
#include "game/combat/CharacterBar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/player/Player.h"

namespace game {

using engine::GameObject;
using engine::Handle;
namespace ui = engine::ui;

namespace {
bool inVillage() { return Player::CurrentScene() == "City"; }

template <class T>
Handle<T> componentAt(GameObject* root, const char* path) {
    GameObject* o = root ? root->find(path) : nullptr;
    return Handle<T>(o ? o->getComponent<T>() : nullptr);
}
}  // namespace

void CharacterBar::load(const engine::Json& props) { engine::readField(props, "CanvasY", CanvasY); }

void CharacterBar::awake() {
    GameObject& self = gameObject();
    mFightHolder = Handle<GameObject>(self.find("Fight"));
    mCanvasButton = componentAt<ui::Button>(&self, "Button");
    mHealth = componentAt<ui::Slider>(mFightHolder.get(), "Health");
    mMana = componentAt<ui::Slider>(mFightHolder.get(), "Mana");
    mCast = componentAt<ui::Slider>(mFightHolder.get(), "Cast");
    _level = Handle<ui::Text>();
    // The level text sits below the health gauge, so without that gauge the handle stays empty and
    // SetLevel has no effect.
    if (ui::Slider* h = mHealth.get()) _level = componentAt<ui::Text>(&h->gameObject(), "Level");
    if (ui::Slider* c = mCast.get()) c->setMaxValue(1);
}

void CharacterBar::start() { prepare(); }

void CharacterBar::prepare() {
    // Both start and Set come here, in either order. The guard matters when Set is first: a second
    // pass from start would clear the click handler Set has just added.
    if (run_.prepared) return;
    run_.prepared = true;
    if (ui::Button* b = mCanvasButton.get()) {
        b->onClick.removeAll();
        if (GameObject* icon = b->gameObject().find("Icon")) {
            icon->transform().setLocalPosition({0, -15, -50});
            if (auto* r = icon->getComponent<ui::RectTransform>()) r->anchoredPosition = {0, -15};
        }
    }
    auto* group = getComponent<ui::CanvasGroup>();
    if (!group) group = &gameObject().addComponent<ui::CanvasGroup>();
    // Decided once, on the first pass, whereas SetCanvasVisible asks for the scene again on each
    // call.
    group->blocksRaycasts = inVillage();
    SetCastingVisible(false);
}

int CharacterBar::Set(std::function<void()> handler, GameObject* owner) {
    // Must precede adding the handler, because preparation empties the button's listeners.
    prepare();
    mOwner = Handle<GameObject>(owner);
    if (ui::Button* b = mCanvasButton.get()) return b->onClick.add(std::move(handler));
    return 0;
}

void CharacterBar::update() { follow(); }

// Repeats the placement to catch an owner that moved after this bar's update in the same frame.
void CharacterBar::lateUpdate() { follow(); }

void CharacterBar::follow() {
    GameObject* owner = mOwner.get();
    if (!owner) return;
    // The offset is along world up and the rotation is overwritten with a fixed tilt, so the bar
    // does not swing round when its owner turns.
    const engine::Vec3 at = owner->transform().position() + engine::Vec3{0, CanvasY, 0};
    transform().setPosition(at);
    transform().setRotation(engine::Quat::euler({45, 0, 0}));
}

void CharacterBar::SetLevel(int level) {
    if (ui::Text* t = _level.get()) t->setText(std::to_string(level));
}

void CharacterBar::SetCanvasVisible(bool state) {
    const bool village = inVillage();
    if (ui::Button* b = mCanvasButton.get()) b->gameObject().setActive(village);
    if (GameObject* f = mFightHolder.get()) f->setActive(!village);
    gameObject().setActive(state);
}

void CharacterBar::SetCastingVisible(bool state) {
    if (ui::Slider* c = mCast.get()) c->gameObject().setActive(state);
}

void CharacterBar::SetCastingValue(float maxVal, float val) {
    // Shown first and hidden again below once the cast is complete: with a maximum of 2, a value
    // of 1.5 leaves the gauge visible and 2 hides it. A maximum and value of 0 hide it at once.
    SetCastingVisible(true);
    if (ui::Slider* c = mCast.get()) {
        c->setMaxValue(maxVal);
        c->setValue(val);
    }
    if (maxVal <= val) SetCastingVisible(false);
}

}  // namespace game
