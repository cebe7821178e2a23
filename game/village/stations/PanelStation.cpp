/*
 * Turns a recipe and its ingredients into a result item. CheckCorrectItems compares the slots with
 * the recipe's combination and caches that combination; the create button relies on the cached
 * pointer to check for room and start Working, which finishes through EndWork and
 * CreateResultItem. While working_ is set, the ingredient slots cannot be dragged, the button is
 * off and the screen is blocked, and each way out of the work has to undo all of this. What
 * differs between the two stations is read from their StationKind tables.
 */
#include "game/village/stations/PanelStation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Content.h"
#include "game/core/text/Language.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/services/GameInput.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"

namespace game {

namespace {
// The congratulation's layout: room for the result's slot between the text and Ok.
constexpr engine::ui::Padding kCongratsPadding{0, 0, 46, 90};
constexpr float kCongratsSpacing = 24;
}  // namespace

// The values follow the field order of StationKind. The two texts, the two slot types and the two
// list members are pairs of the same type, so swapping a pair would still compile.
const StationKind PanelAlchemy::Alchemy{"ButtonCook",    TranslateState::Cook,    TranslateState::Alchemy,
                                        "Cauldron",      SlotType::Alchemy,       SlotType::AlchemyRecipe,
                                        &Player::AddAlchemy,     &Goods::AlchemySlots,    &Goods::AlchemyRecipe};
const StationKind PanelCrafting::Crafting{"ButtonCraft", TranslateState::Craft, TranslateState::Crafting,
                                          "Anvil",       SlotType::Craft,       SlotType::CraftRecipe,
                                          &Player::AddCrafting,  &Goods::CraftSlots,  &Goods::CraftRecipe};

void PanelStation::Awake() {
    Panel::Awake();
    SetPosition({0, 0});
    engine::GameObject& self = gameObject();
    if (engine::GameObject* picture = FindChild(self, kind_.picture)) {
        mAnimator = engine::Handle(picture->getComponent<engine::Animator>());
        // The animator rests until Working enables it.
        if (engine::Animator* a = mAnimator.get()) a->setEnabled(false);
    }
    GoodsList& ingredients = Goods::Instance().*kind_.ingredients;
    if (engine::GameObject* holder = FindChild(self, "Slots"))
        for (std::size_t i = 0; i < holder->childCount() && mItems.size() < SlotCount; ++i)
            if (Item* slot = holder->child(i)->getComponent<Item>()) {
                // The list index is the number of slots gathered so far, not the child index, so a
                // child without an Item leaves no gap: with Item, other, Item the slots bind to
                // entries 0 and 1. A slot past the end of the list is still gathered but stays
                // unbound.
                if (mItems.size() < ingredients.Size()) slot->Bind(ingredients, mItems.size());
                mItems.emplace_back(slot);
            }
    _recipe = engine::Handle(FindPart<Item>(self, "Recipe"));
    if (Item* r = _recipe.get()) r->Bind(Goods::Instance().*kind_.recipes, 0);
    _percent = engine::Handle(FindPart<engine::ui::Text>(self, "SliderTime/Percent"));
    _sliderTime = engine::Handle(FindPart<engine::ui::Slider>(self, "SliderTime"));
    _button = engine::Handle(FindPart<engine::ui::Button>(self, kind_.button));
    mTitle = engine::Handle(FindPart<engine::ui::Text>(self, "Title/Text"));
}

void PanelStation::Start() {
    if (engine::ui::Button* b = _button.get()) {
        b->onClick.add([h = engine::Handle<PanelStation>(this)] {
            if (PanelStation* p = h.get()) p->OnButtonCreateClick();
        });
        if (auto* label = b->gameObject().find("Text"))
            if (auto* t = label->getComponent<engine::ui::Text>()) t->setText(Language::GetString(kind_.buttonText));
    }
    if (auto* t = mTitle.get()) t->setText(Language::GetString(kind_.title));
}

// The slots may have changed while the panel was disabled, so the button is judged anew.
void PanelStation::onEnable() { RefreshButtonActive(CheckCorrectItems()); }

void PanelStation::update() {
    // The match is recomputed only on frames where InputUp holds. During work CheckCorrectItems is
    // not called from here, which keeps _combination as it was when the work began.
    if (!GameInput::InputUp()) return;
    if (IsWorking()) RefreshButtonActive(false);
    else RefreshButtonActive(CheckCorrectItems());
}

bool PanelStation::HasRecipe() const {
    const Item* r = _recipe.get();
    return r && !r->IsEmpty();
}

bool PanelStation::IsWorking() const { return working_; }

bool PanelStation::CheckCorrectItems() {
    // Cleared first so that an early return leaves no pointer from a previous recipe. When only
    // ingredients are missing, the result is false but _combination stays set, so test the return
    // value and not the pointer.
    _combination = nullptr;
    if (!HasRecipe()) return false;
    _combination = Content::GetCombinationItem(_recipe->Kind());
    if (!_combination) return false;
    // Holds the ingredients still to be found. Each filled slot strikes off at most one entry,
    // whatever its Count, so duplicates need a slot each: for A, A, B the slots A, B, C leave one
    // A and fail, while A, A, B, C pass because extras are ignored.
    _checkingList.clear();
    for (const auto& c : _combination->CombinationItem) _checkingList.push_back(c.Type);
    for (const auto& h : mItems) {
        const Item* slot = h.get();
        if (!slot || slot->IsEmpty()) continue;
        if (auto it = std::find(_checkingList.begin(), _checkingList.end(), slot->Kind()); it != _checkingList.end())
            _checkingList.erase(it);
    }
    return _checkingList.empty();
}

void PanelStation::RefreshButtonActive(bool state) {
    engine::ui::Button* b = _button.get();
    if (!b) return;
    b->setInteractable(state);
    if (auto* label = b->gameObject().find("Text"))
        if (auto* t = label->getComponent<engine::ui::Text>())
            t->setColor(state ? ManagerUI::mNormalTextColor : ManagerUI::mDisableTextColor);
}

void PanelStation::OnButtonCreateClick() {
    // Checked again because the slots may have changed since the button was last refreshed; it
    // also sets the _combination read just below.
    if (IsWorking() || !CheckCorrectItems()) return;
    const PanelInventory* inventory = PanelInventory::Find();
    // Room is checked before the work starts, while the ingredients are still untouched.
    if (!inventory || !inventory->CanAddItem(_combination->ResultItem, 1)) {
        PanelInfo::ShowMessage(TranslateState::InventoryIsFull);
        return;
    }
    startRoutine(Working(WorkSeconds));
}

engine::Routine PanelStation::Working(float duration) {
    working_ = true;
    if (engine::Animator* a = mAnimator.get()) a->setEnabled(true);
    engine::ui::Slider* slider = _sliderTime.get();
    if (slider) {
        slider->setMaxValue(duration);
        slider->setValue(0);
    }
    RefreshButtonActive(false);
    SetItemsDraggable(false);
    ManagerUI::BlockScreen(true);
    float elapsed = 0;
    // The label is written before the step and rounds up: 1.5 of 3 seconds shows 50%, 1.51 shows
    // 51%. Capping elapsed at duration makes the last step fill the bar exactly and ends the loop.
    while (elapsed < duration) {
        if (auto* t = _percent.get())
            t->setText(std::to_string(static_cast<int>(std::ceil(elapsed * 100 / duration))) + "%");
        elapsed = std::min(duration, elapsed + engine::Time::deltaTime());
        if (slider) slider->setValue(elapsed);
        co_await engine::EndOfFrame();
    }
    // Clearing working_ first means that a disable from here on no longer counts as interrupted
    // work. The button state set next is provisional, since CreateResultItem ends by judging the
    // slots again.
    EndWork();
    RefreshButtonActive(true);
    CreateResultItem();
    ManagerUI::BlockScreen(false);
}

void PanelStation::EndWork() {
    working_ = false;
    if (engine::ui::Slider* slider = _sliderTime.get()) slider->setValue(0);
    if (auto* t = _percent.get()) t->setText("0%");
    if (engine::Animator* a = mAnimator.get()) a->setEnabled(false);
    // Comes after the animator is disabled, which could otherwise move the picture again.
    ResetPicture();
    SetItemsDraggable(true);
}

// A panel put away while it works (the scene closing) stops its routine; the work is then
// undone rather than left half-way: nothing is used up and the screen is free again.
void PanelStation::onDisable() {
    // Without this guard, closing an idle station would also lift a screen block set elsewhere.
    if (!working_) return;
    EndWork();
    ManagerUI::BlockScreen(false);
}

// The picture the work animation moves is the "Picture" image inside the animated holder.
void PanelStation::ResetPicture() {
    engine::Animator* animator = mAnimator.get();
    engine::GameObject* picture = animator ? animator->gameObject().find("Picture") : nullptr;
    if (!picture) return;
    picture->transform().setLocalRotation(engine::Quat::identity());
    picture->transform().setLocalScale(engine::Vec3::one());
    if (auto* rect = picture->getComponent<engine::ui::RectTransform>()) rect->anchoredPosition = {};
}

void PanelStation::CreateResultItem() {
    const ItemType result = _combination ? _combination->ResultItem : ItemType::None;
    // All ingredient slots are emptied, including any that the recipe did not ask for. This must
    // come before the result is placed, because the first slot may receive it.
    for (const auto& h : mItems)
        if (Item* slot = h.get()) slot->SetEmpty();
    const ItemData* record = Content::GetItemData(result);
    if (record) {
        Audio::PlayOneTime(SoundType::item_created);
        PanelInventory* inventory = PanelInventory::Find();
        // The result belongs to the player from this moment: into the inventory, or, with no
        // room there, into the station until the player takes it out.
        if (inventory && inventory->CanAddItem(result, 1)) inventory->AddItem(result, 1);
        else if (Item* first = mItems.empty() ? nullptr : mItems.front().get()) first->Set(record, 1);
        if (PanelInfo* info = ManagerUI::GetPanel<PanelInfo>()) {
            info->Set(Language::GetString(TranslateState::CreateCongrats), {}, false, record, kCongratsPadding,
                      kCongratsSpacing);
            info->Show();
        }
        // Reached only when the result has a record, so a piece that could not be made advances
        // nothing.
        if (kind_.progress) kind_.progress();
    }
    // Comes last, once the slots have their final contents.
    RefreshButtonActive(CheckCorrectItems());
}

void PanelStation::ReturnAllItems() {
    PanelInventory* inventory = PanelInventory::Find();
    if (!inventory) return;
    for (const auto& h : mItems) {
        Item* slot = h.get();
        if (!slot || slot->IsEmpty()) continue;
        // A slot moves whole or not at all, since room is asked for its full Count. It is emptied
        // only after the goods have been added, and a slot that does not fit does not stop the
        // later ones.
        if (!inventory->CanAddItem(slot->Kind(), slot->Count)) continue;  // stays in the station
        inventory->AddItem(slot->Kind(), slot->Count);
        slot->SetEmpty();
    }
}

void PanelStation::SetItemsDraggable(bool state) {
    // Covers the ingredient slots only; the recipe slot keeps its own setting.
    for (const auto& h : mItems)
        if (Item* slot = h.get()) slot->IsDraggable = state;
}

Item* PanelStation::GetItemSlotWhenEmpty() {
    // Searches in child order and never offers the recipe slot; null means that no ingredient slot
    // is free.
    for (const auto& h : mItems)
        if (Item* slot = h.get(); slot && slot->IsEmpty()) return slot;
    return nullptr;
}

}  // namespace game
