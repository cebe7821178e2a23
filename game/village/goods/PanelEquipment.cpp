/*
 * Dresses one hero by way of the equipment list that the slots are bound to. Show picks the hero,
 * fills the list from that hero and opens the inventory beside the panel; from then on each
 * pointer release copies the list back into the hero and redraws the statistics. The texts are
 * read from the hero, not from the slots, so a change of goods shows only after the write back.
 * AddExp is a separate path that trades diamonds for experience and redraws the same texts.
 */
#include "game/village/goods/PanelEquipment.h"

#include <cstdio>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "game/core/EnumNames.h"
#include "game/core/text/Language.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/player/goods/Goods.h"
#include "game/services/Audio.h"
#include "game/services/GameInput.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelInventory.h"

namespace game {

void PanelEquipment::Awake() {
    Panel::Awake();
    GoodsList& worn = Goods::Instance().Equipment;
    if (engine::GameObject* slots = FindChild(gameObject(), "Slots"))
        for (std::size_t i = 0; i < slots->childCount(); ++i)
            if (Item* slot = slots->child(i)->getComponent<Item>()) {
                // The index is the number of slots collected so far, so children without an Item
                // leave no gap. Slots beyond the size of the list are still collected, but stay
                // unbound.
                if (_items.size() < worn.Size()) slot->Bind(worn, _items.size());
                _items.emplace_back(slot);
            }
    mCharacter = engine::Handle(FindPart<engine::ui::Image>(gameObject(), "Character"));
    mMainInfo = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "MainInfo"));
    mStats = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Stats/Text"));
    mBonus = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Stats/Bonus"));
    mSliderExp = engine::Handle(FindPart<engine::ui::Slider>(gameObject(), "SliderExp"));
    mButtonExp = engine::Handle(FindPart<engine::ui::Button>(gameObject(), "ButtonExp"));
    if (auto* b = mButtonExp.get())
        b->onClick.add([h = engine::Handle<PanelEquipment>(this)] {
            if (PanelEquipment* p = h.get()) p->AddExp();
        });
}

// The wearer in Goods changes together with mHero, so both name the same hero. With null the
// wearer becomes None, while the portrait and texts keep their last content. The equipment list is
// not filled here; Show does that.
void PanelEquipment::Set(Hero* hero) {
    mHero = hero;
    Goods::Instance().SetWearer(hero ? hero->mData->mType : HeroType::None);
    if (hero)
        if (auto* portrait = mCharacter.get()) portrait->setSprite("RenderTextures/" + EnumName(hero->mData->mType));
    RefreshStats();
}

void PanelEquipment::Show() {
    // The panel dresses the active hero: a hero chosen since the last opening replaces the
    // one shown then.
    if (Team::Instance().ActiveHero != HeroType::None) {
        Hero* active = Hero::Get(Team::Instance().ActiveHero);
        if (active && active != mHero) Set(active);
    }
    if (!mHero) return;  // nobody to dress
    Panel::Show();
    // The position is set before the inventory opens, because on a canvas taller than wide the
    // inventory's Show moves and may shrink this panel too.
    SetPosition({-280, -40});
    if (PanelInventory* inventory = PanelInventory::Find()) inventory->Show(*this, {310, -10});
    ManagerUI::Set3DRenderer(true);
    // The list has to hold this hero's goods before the next pointer release, when update writes
    // it back into the hero.
    Goods::Instance().Dress(*mHero);
    RefreshStats();
    SetButtonExpActive();
}

void PanelEquipment::Hide() {
    Panel::Hide();
    ManagerUI::Set3DRenderer(false);
}

// Every release counts, wherever it happens, since goods can be dragged off the hero as well as
// on. WriteBack goes first because RefreshStats reads the hero.
void PanelEquipment::update() {
    if (!mHero || !GameInput::InputUp()) return;
    WriteBack();
    RefreshStats();
}

void PanelEquipment::WriteBack() {
    if (!mHero) return;
    Goods::Instance().WriteBackEquipment();
}

// Lights the "Background" of the slot of this type while the panel is open. Only one type is
// remembered, so DeselectSlots belongs between two selections.
void PanelEquipment::SelectSlot(SlotType type) {
    if (!IsShown()) return;
    Item* slot = GetItemBySlotType(type);
    if (!slot) return;
    bool checked = false;
    for (SlotType t : SlotsToCheck) checked = checked || t == type;
    if (!checked) return;
    _currentSelected = type;
    if (auto* bg = slot->gameObject().find("Background")) bg->setActive(true);
}

void PanelEquipment::DeselectSlots() {
    if (Item* slot = GetItemBySlotType(_currentSelected))
        if (auto* bg = slot->gameObject().find("Background")) bg->setActive(false);
    _currentSelected = SlotType::None;
}

// Returns the first slot of the type. None gives null instead of matching an unrestricted slot,
// which also lets DeselectSlots run when nothing is selected.
Item* PanelEquipment::GetItemBySlotType(SlotType type) const {
    if (type == SlotType::None) return nullptr;
    for (auto& h : _items)
        if (Item* s = h.get(); s && s->Slot == type) return s;
    return nullptr;
}

void PanelEquipment::RefreshStats() {
    Hero* h = mHero;
    if (!h) return;
    // Builds one row such as "<label>: 12%"; the suffix is empty except for the two chances.
    auto line = [](TranslateState key, const std::string& value, const char* suffix = "") {
        return Language::GetString(key) + ": " + value + suffix;
    };
    // One line each, with no line break after the last (it would take a line of room).
    auto lines = [](std::initializer_list<std::string> parts) {
        std::string out;
        for (const std::string& p : parts) out += (out.empty() ? "" : "\n") + p;
        return out;
    };
    if (auto* t = mMainInfo.get())
        t->setText(lines({EnumName(h->mData->mType), line(TranslateState::Level, std::to_string(h->Level)),
                          line(TranslateState::Class, Language::GetString(h->mData->mClassName)),
                          line(TranslateState::Health, std::to_string(h->Health()))}));
    if (auto* t = mStats.get())
        t->setText(lines({line(TranslateState::Strength, std::to_string(h->Strength())),
                          line(TranslateState::Magic, std::to_string(h->Magic())),
                          line(TranslateState::Vitality, std::to_string(h->Vitality())),
                          line(TranslateState::AttackPower, std::to_string(h->AttackPower())),
                          line(TranslateState::MagicPower, std::to_string(h->MagicPower())),
                          line(TranslateState::HitChance, std::to_string(h->HitChance()), "%"),
                          line(TranslateState::CritChance, std::to_string(h->CritChance()), "%")}));
    if (auto* t = mBonus.get()) {
        std::string bonus;
        // The order must stay that of the rows in mStats, because row n here is the bonus to row n
        // there. A parameter without a bonus still takes its row, as "+0".
        for (ParameterType p : {ParameterType::Strength, ParameterType::Magic, ParameterType::Vitality,
                                ParameterType::AttackPower, ParameterType::MagicPower, ParameterType::HitChance,
                                ParameterType::CritChance}) {
            if (!bonus.empty()) bonus += "\n";
            bonus += '+';
            bonus += std::to_string(h->GetItemBonus(p));
        }
        t->setText(bonus);
    }
    if (auto* s = mSliderExp.get()) s->setValue(h->ExperienceNormalized(), false);
}

void PanelEquipment::SetButtonExpActive() {
    auto* b = mButtonExp.get();
    if (!b) return;
    // The same limit as in AddExp: one diamond is enough.
    const bool usable = Player::Instance().Diamonds > 0;
    b->setInteractable(usable);
    if (auto* label = b->gameObject().getComponentInChildren<engine::ui::Text>(true))
        label->setColor(usable ? ManagerUI::mNormalTextColor : ManagerUI::mDisableTextColor);
}

void PanelEquipment::AddExp() {
    // Never below zero diamonds, whatever the button showed.
    if (!mHero || Player::Instance().Diamonds < 1) {
        SetButtonExpActive();
        return;
    }
    // A tenth of the need as it stands before the gain: with 250 needed, one diamond buys 25. The
    // amount is computed before AddExperience runs, so a level gained by it does not change it.
    mHero->AddExperience(mHero->NeedExperience() * 0.1f);
    Player::AddDiamond(-1);
    Audio::PlayOneTime(SoundType::coins);
    // Spending the last diamond has to disable the button at once, so this follows the payment.
    SetButtonExpActive();
    RefreshStats();
}

}  // namespace game
