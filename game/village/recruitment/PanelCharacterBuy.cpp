/*
 * Fills the heroes panel. Awake collects the cards in their order under the content object, and
 * Show gives card i the hero at i in HeroesList on each opening, so changes made since the last
 * one appear. The 3D renderer is switched on with the panel and off again when it hides.
 */
#include "game/village/recruitment/PanelCharacterBuy.h"

#include "engine/core/GameObject.h"
#include "game/heroes/Hero.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"

namespace game {

void PanelCharacterBuy::Awake() {
    Panel::Awake();
    mItem.clear();
    engine::GameObject* content = FindChild(gameObject(), "ScrollView/Viewport/Content");
    if (!content) return;
    mContent = engine::Handle(&engine::ui::rectOf(*content));
    for (std::size_t i = 0; i < content->childCount(); ++i)
        if (CharacterItem* item = content->child(i)->getComponent<CharacterItem>()) mItem.emplace_back(item);
}

void PanelCharacterBuy::Show() {
    Panel::Show();
    // The shorter list sets the end: with 5 cards and 3 heroes, cards 3 and 4 are left as they
    // are.
    for (std::size_t i = 0; i < mItem.size() && i < Hero::HeroesList.size(); ++i)
        if (CharacterItem* item = mItem[i].get()) item->Set(Hero::HeroesList[i].get());
    ManagerUI::Set3DRenderer(true);
}

void PanelCharacterBuy::ReturnDimming() {
    if (PanelCharacterBuy* heroes = ManagerUI::GetPanel<PanelCharacterBuy>(); heroes && heroes->IsShown())
        ManagerUI::SetBlackScreen(true, heroes->Rect());
}

void PanelCharacterBuy::Hide() {
    Panel::Hide();
    ManagerUI::Set3DRenderer(false);
}

}  // namespace game
