/*
 * Offers the touched hero's skills or equipment and hands him on to the chosen panel. Set stores
 * the hero first, since both button handlers pass that stored pointer along. Each handler opens
 * its panel, moves the dimming layer and then closes this one through Hide, which leaves the layer
 * in place for the panel just opened.
 */
#include "game/village/recruitment/PanelChoose.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/CameraController.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelEquipment.h"
#include "game/village/recruitment/CharacterItem.h"
#include "game/village/recruitment/PanelSkills.h"

namespace game {

namespace {
// The dimming layer behind the inventory's place, where the hero's panels open beside it,
// so both stand above it; behind the opened panel itself when that comes first.
void dimBehindInventory(Panel& opened) {
    Panel* inventory = ManagerUI::GetPanelByName("PanelInventory");
    Panel* lower = &opened;
    // The lower sibling index wins: with the inventory at 3 and the opened panel at 5 the layer
    // goes behind the inventory, with the opened panel at 2 it goes behind that one.
    if (inventory && inventory->gameObject().siblingIndex() < opened.gameObject().siblingIndex()) lower = inventory;
    ManagerUI::SetBlackScreen(true, lower->Rect());
}

void bind(engine::GameObject& root, const char* path, PanelChoose& panel, void (PanelChoose::*action)()) {
    if (auto* b = FindPart<engine::ui::Button>(root, path))
        b->onClick.add([h = engine::Handle<PanelChoose>(&panel), action] {
            if (PanelChoose* p = h.get()) (p->*action)();
        });
}
}  // namespace

void PanelChoose::Awake() {
    Panel::Awake();
    mName = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Name"));
    bind(gameObject(), "Skills", *this, &PanelChoose::onSkills);
    bind(gameObject(), "Equipment", *this, &PanelChoose::onEquipment);
    bind(gameObject(), "Close", *this, &PanelChoose::CloseHide);
}

void PanelChoose::Set(Hero* hero) {
    mHero = hero;
    if (auto* t = mName.get(); t && hero) t->setText(CharacterItem::NameLine(*hero));
}

void PanelChoose::onSkills() {
    if (PanelSkills* skills = ManagerUI::GetPanel<PanelSkills>()) {
        skills->Show();
        // PanelSkills::Set only appends rows, so rows kept from an earlier opening are cleared
        // first.
        skills->ClearContent();
        skills->Set(mHero);
        dimBehindInventory(*skills);
    }
    Hide();
}

void PanelChoose::onEquipment() {
    if (PanelEquipment* equipment = ManagerUI::GetPanel<PanelEquipment>()) {
        equipment->Set(mHero);
        equipment->Show();
        dimBehindInventory(*equipment);
    }
    Hide();
}

void PanelChoose::Hide() {
    HideSilent();
    CameraController::SetNoTarget();
}

// Unlike Hide, no other panel follows here, so the dimming layer has to go too.
void PanelChoose::CloseHide() {
    Hide();
    ManagerUI::SetBlackScreen(false, mRect.get());
}

}  // namespace game
