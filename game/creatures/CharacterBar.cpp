/*
 * Keeps a creature's floating bar in place and switches its parts between village and fight. awake
 * looks up the child widgets, and prepare sets up the button and the raycast group once, from
 * start or from Set, whichever comes first. Set also records the owner, and follow then places the
 * bar over it in update and again in lateUpdate. A child that is absent leaves its handle empty,
 * so the setters test the handle and do nothing without it.
 */
#include "game/creatures/CharacterBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/creatures/Character.h"
#include "game/creatures/FightState.h"
#include "game/player/Player.h"

namespace game {

using engine::GameObject;
using engine::Handle;
namespace ui = engine::ui;

namespace {
bool inVillage() { return Player::CurrentScene() == "City"; }

// A null root gives an empty handle, so awake can look for the gauges without first checking that
// "Fight" exists.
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
    if (ui::Slider* h = mHealth.get()) _level = componentAt<ui::Text>(&h->gameObject(), "Level");
    if (ui::Slider* c = mCast.get()) c->setMaxValue(1);
}

void CharacterBar::start() { prepare(); }

void CharacterBar::prepare() {
    // Set may run before start. Without this guard the later start would clear the button again
    // and lose the click handler that Set had added.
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
    // Only in the village does the bar catch the pointer, since its button is shown only there.
    group->blocksRaycasts = inVillage();
    SetCastingVisible(false);
}

int CharacterBar::Set(std::function<void()> handler, GameObject* owner) {
    prepare();
    mOwner = Handle<GameObject>(owner);
    const Character* creature = owner ? owner->getComponent<Character>() : nullptr;
    // Read once here, so follow need not look the creature up each frame. An owner without a
    // Character counts as no enemy, and its bar does not move aside.
    run_.enemy = creature && creature->IsEnemy();
    if (ui::Button* b = mCanvasButton.get()) return b->onClick.add(std::move(handler));
    return 0;
}

void CharacterBar::update() { follow(); }

// Placed a second time after the updates, so an owner that moved later in the same frame does not
// leave its bar a step behind.
void CharacterBar::lateUpdate() { follow(); }

void CharacterBar::follow() {
    GameObject* owner = mOwner.get();
    if (!owner) return;
    engine::Vec3 at = owner->transform().position() + engine::Vec3{0, CanvasY, 0};
    if (run_.enemy) at = clearOfHeroes(at);
    transform().setPosition(at);
    transform().setRotation(engine::Quat::euler({45, 0, 0}));
}

// Takes the wanted world position and returns it raised or lowered, one living hero at a time.
// Distances are compared in screen pixels and turned back into world units at the end. Without a
// fight, a main camera or a "Fight" child the position comes back unchanged.
engine::Vec3 CharacterBar::clearOfHeroes(engine::Vec3 at) const {
    const FightState* fight = FightState::running.get();
    const engine::Camera* camera = engine::Camera::main();
    GameObject* holder = mFightHolder.get();
    if (!fight || !camera || !holder) return at;
    // The bar's size on the screen (its tilt and the camera keep it wherever it stands).
    const engine::ui::UiRect size = ui::rectOf(*holder).screenRect();
    if (size.width <= 0 || size.height <= 0) return at;
    for (std::size_t i = 0; i < fight->HeroCount(); ++i) {
        const Character* hero = fight->HeroAt(i);
        const CharacterBar* bar = hero ? hero->mCharacterBar.get() : nullptr;
        if (!bar || !hero->IsAlive()) continue;
        // Projected anew for each hero, because the previous one may already have moved `at`.
        const engine::Vec3 mine = camera->worldToScreenPoint(at);
        // Worked out from the hero's own position instead of read from his bar, so the result does
        // not depend on whether his bar has followed him yet this frame.
        const engine::Vec3 his = camera->worldToScreenPoint(hero->transform().position() + engine::Vec3{0, bar->CanvasY, 0});
        const float dx = std::fabs(mine.x - his.x), dy = mine.y - his.y;
        // Bars within `reach` of his move clear of it, squeezed into the room between `clear`
        // and `reach` in the order they stood, so several enemies behind him keep apart too.
        const float clear = size.height + kGapPixels, reach = 2 * clear;
        if (dx >= size.width || std::fabs(dy) >= reach) continue;
        // Screen pixels per world unit of height at this depth, measured by projecting a point one
        // unit higher. Where height does not show as upward movement on the screen, the division
        // below would have no meaning, so that hero is passed over.
        const float pixelsPerUnit = camera->worldToScreenPoint(at + engine::Vec3{0, 1, 0}).y - mine.y;
        if (pixelsPerUnit <= 0) continue;
        // Above his bar when it stood higher, else below: the shorter way. Fully once the two
        // overlap by more than a quarter of their width, so nothing jumps as they meet.
        const float squeezed = clear + std::fabs(dy) * (reach - clear) / reach;
        // Example: a bar 20 pixels high gives clear 22 and reach 44. Standing 10 above his, it is
        // squeezed to 22 + 10 * 22 / 44 = 27, so it moves up 17. At 44 the result is 44 and the
        // move is zero, so there is no jump at the edge.
        const float wanted = (dy >= 0 ? squeezed : -squeezed) - dy;
        // With a width of 100 and bars 90 apart, share is 10 / 25 = 0.4; from 75 apart or nearer
        // it is 1.
        const float share = std::clamp((size.width - dx) / (0.25f * size.width), 0.0f, 1.0f);
        at.y += wanted * share / pixelsPerUnit;
    }
    return at;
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
    SetCastingVisible(true);
    if (ui::Slider* c = mCast.get()) {
        c->setMaxValue(maxVal);
        c->setValue(val);
    }
    // Comes last so that it overrides the showing above: a cast of zero length, 0 of 0, ends
    // hidden within the same call.
    if (maxVal <= val) SetCastingVisible(false);
}

}  // namespace game
