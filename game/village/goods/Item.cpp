/*
 * Shows one goods slot and turns clicks and drags on it into moves. The goods live either in the
 * GoodsList the element is bound to or in its own mOwn; Data and Count are copies for display,
 * refreshed by Sync(). A bound list reports changes back through Follow(). A drag starts in
 * onPointerDown(), hides the icon in onDrag() and ends in Release(), which hands the goods to
 * Change() or to a sell list. Change() leaves the rules to Goods and then refreshes both slots.
 * Clicks open a card, and a quick second one can send goods to a station.
 */
#include "game/village/goods/Item.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/TranslateState.h"
#include "game/player/Player.h"
#include "game/player/goods/Goods.h"
#include "game/services/Audio.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/UiHelpers.h"
#include "game/village/goods/PanelDrag.h"
#include "game/village/goods/PanelEquipment.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/goods/PanelRecipePreview.h"
#include "game/village/goods/SellList.h"

namespace game {

namespace {

// The lookup by name gives a plain pointer, while the image takes a shared one, so the owner is
// found by comparing addresses. The result is null when no entry matches.
std::shared_ptr<engine::ui::Sprite> IconSprite(ItemType kind) {
    const Icon* icon = Content::GetIcon(EnumName(kind));
    for (const auto& shared : Content::Icons())
        if (shared.get() == icon) return shared;
    return nullptr;
}

bool IsRecipe(ItemType kind) {
    for (const ItemCombinationDataList* list : {Content::CombinationsAlchemy, Content::CombinationsCrafting}) {
        if (!list) continue;
        for (const auto& c : list->List)
            if (c.Recipe == kind) return true;
    }
    return false;
}

// The first slot element under a panel whose type is `type` and, when `emptyOnly`, empty.
Item* SlotOfType(const engine::GameObject& root, SlotType type, bool emptyOnly) {
    std::vector<Item*> slots;
    root.getComponentsInChildren(slots, true);
    for (Item* s : slots)
        if (s->Slot == type && (!emptyOnly || s->IsEmpty())) return s;
    return nullptr;
}

}  // namespace

void Item::load(const engine::Json& props) {
    engine::readField(props, "IsDraggable", IsDraggable);
    engine::readField(props, "DropOnlyOne", DropOnlyOne);
    engine::readField(props, "DropChance", DropChance);
    if (auto it = props.find("Slot"); it != props.end()) {
        // Content may give the slot type by name or as a number; an unknown name leaves the
        // present value in place.
        if (it->is_string()) {
            if (auto v = EnumFromName<SlotType>(it->get<std::string>())) Slot = *v;
        } else {
            engine::readField(props, "Slot", Slot);
        }
    }
}

void Item::awake() { Init(); }

void Item::Init() {
    // Bind() and the setters may get here before awake() does, and this guard keeps the click
    // handler from being added twice.
    if (inited_) return;
    inited_ = true;
    engine::GameObject& self = gameObject();
    if (auto* o = self.find("Icon")) mIcon = engine::Handle(o->getComponent<engine::ui::Image>());
    if (auto* o = self.find("IconEmpty")) mIconEmpty = engine::Handle(o->getComponent<engine::ui::Image>());
    if (auto* o = self.find("Count")) mCount = engine::Handle(o->getComponent<engine::ui::Text>());
    if (auto* b = getComponent<engine::ui::Button>()) {
        mButton = engine::Handle(b);
        // The handle lets the callback do nothing once the element is gone.
        b->onClick.add([h = engine::Handle<Item>(this)] {
            if (Item* i = h.get()) i->onClick();
        });
    }
    if (IsEmpty()) ShowIcon(false);
    RefreshCount();
}

void Item::Bind(GoodsList& list, std::size_t index) {
    Init();
    mBinding.list = &list;
    mBinding.index = index;
    Slot = list.Rule(index).Slot;
    DropOnlyOne = list.Rule(index).OneUnit;
    // One listener per list: the listening mark stays after the goods leave, so binding to the
    // same list again adds no second one.
    if (mBinding.listening != &list) {
        mBinding.listening = &list;
        list.Listen([h = engine::Handle<Item>(this), l = &list](const GoodsList::Change& change) {
            Item* item = h.get();
            // The answer is false once the element is gone or listens to another list, and true as
            // long as it still follows this one.
            if (!item || item->mBinding.listening != l) return false;
            if (item->mBinding.list == l) item->Follow(change);
            return true;
        });
    }
    // Copied directly and then redrawn regardless, because Sync() would skip the redraw when the
    // record happens to be the same.
    Data = Goods().Data;
    Count = Goods().Count;
    ShowRecord();
}

void Item::Follow(const GoodsList::Change& change) {
    if (!change.Removed) {
        if (change.Slot == mBinding.index) Sync();
        return;
    }
    // The slots after a removed one move down: this element goes with its goods. The element
    // of the removed slot keeps nothing (its owner takes it away).
    if (change.Slot < mBinding.index) {
        --mBinding.index;
    } else if (change.Slot == mBinding.index) {
        mBinding.list = nullptr;
        mOwn = GoodsSlot{};
        Sync();
    }
}

GoodsPlace Item::Place() {
    if (mBinding.list) return GoodsPlace(*mBinding.list, mBinding.index);
    return GoodsPlace(mOwn, {Slot, DropOnlyOne}, InsideEquipment());
}

void Item::Write(const ItemData* data, int count) {
    if (mBinding.list) {
        mBinding.list->Set(mBinding.index, data, count);  // the list tells this element
        return;
    }
    // Without a record the count is ignored, since an empty slot is a default GoodsSlot.
    mOwn = data ? GoodsSlot{data, count} : GoodsSlot{};
    Sync();
}

void Item::Sync() {
    const GoodsSlot& goods = Goods();
    const bool recordChanged = goods.Data != Data;
    Data = goods.Data;
    Count = goods.Count;
    if (recordChanged) ShowRecord();
    else RefreshCount();
}

void Item::ShowRecord() {
    Init();
    if (auto* icon = mIcon.get()) {
        icon->setSprite(Data ? IconSprite(Data->Type) : std::shared_ptr<engine::ui::Sprite>());
        if (Data) icon->setNativeSize();
    }
    ShowIcon(Data != nullptr);
    RefreshCount();
}

void Item::Set(const ItemData* data) {
    Init();
    if (data) {
        Write(data, Count);
        // Drawn again here because Sync() redraws the icon only when the record differs from the
        // one shown.
        ShowRecord();
    } else if (SellList* list = GetSellList()) {
        // Clearing a slot that lies in the sell list is left to that list; SetEmpty() is the
        // direct way that does not ask it.
        list->RemoveSellItem(*this);
    } else {
        SetEmpty();
    }
    RefreshCount();
}

void Item::Set(const ItemData* data, int count) {
    if (!data) {
        Set(nullptr);
        return;
    }
    Init();
    Write(data, count);
    ShowRecord();
}

void Item::SetEmpty() {
    Init();
    Write(nullptr, 1);
    ShowRecord();
}

void Item::AddCount(int n) {
    if (mBinding.list) {
        mBinding.list->AddCount(mBinding.index, n);
        return;
    }
    mOwn.Count += n;
    Sync();
}

void Item::RefreshCount() {
    if (auto* label = mCount.get()) {
        label->setText(std::to_string(Count));
        // A single unit shows no number: a stack of 3 has its label, a stack of 1 does not.
        label->gameObject().setActive(Count > 1 && !IsEmpty());
    }
}

void Item::ShowIcon(bool shown) {
    // Asking to show an empty slot gives the placeholder, and so does hiding the icon of a filled
    // one during a drag.
    const bool icon = shown && !IsEmpty();
    if (auto* i = mIcon.get()) i->gameObject().setActive(icon);
    if (auto* c = mCount.get()) c->gameObject().setActive(icon && Count > 1);
    ShowPlaceholder(!icon);
}

void Item::ShowPlaceholder(bool shown) {
    if (auto* p = mIconEmpty.get()) p->gameObject().setActive(shown && p->sprite() != nullptr);
}

bool Item::InsideSellViewport() const {
    // The slot is recognised by the name of its grandparent, with one content object lying between
    // the two.
    const engine::GameObject* parent = gameObject().parent();
    const engine::GameObject* grand = parent ? parent->parent() : nullptr;
    return grand && grand->name() == "SellViewport";
}

SellList* Item::GetSellList() const {
    if (!InsideSellViewport()) return nullptr;
    return gameObject().parent()->parent()->getComponent<SellList>();
}

bool Item::InsideEquipment() const { return ExtensionMethods::GetParentPanelOf<PanelEquipment>(gameObject()) != nullptr; }

namespace {

// Tells the player why a move was refused, when the rules say why.
void TellWhy(MoveOutcome outcome) {
    switch (outcome) {
        case MoveOutcome::InventoryFull: PanelInfo::ShowMessage(TranslateState::InventoryIsFull); break;
        case MoveOutcome::TooLowLevel: PanelInfo::ShowMessage(TranslateState::TooLowLevel); break;
        case MoveOutcome::WrongClass: PanelInfo::ShowMessage(TranslateState::InvalidItemClassGroup); break;
        case MoveOutcome::Refused:
        case MoveOutcome::Moved:
        case MoveOutcome::PartlyMoved: break;
    }
}

}  // namespace

bool Item::HeroCanWear(const ItemData& data, bool tell) {
    switch (CanWear(data, Goods::Instance().WearingHero())) {
        case WearCheck::Fits: return true;
        case WearCheck::TooLowLevel:
            if (tell) TellWhy(MoveOutcome::TooLowLevel);
            return false;
        case WearCheck::WrongClass:
            if (tell) TellWhy(MoveOutcome::WrongClass);
            return false;
    }
    return false;
}

// Moving goods from `drag` onto `over` by the rules of the goods (GoodsMove.h); the slot
// elements show the result and the player hears it and learns why a move was refused. A slot
// of the sell list that was emptied leaves the list, and the shop lets go of its element.
void Item::Change(Item& drag, Item& over) {
    if (!TutorialFlags::Instance().CanDragItems) return;
    if (drag.IsEmpty() || &drag == &over) return;
    Audio::PlayOneTime(SoundType::item_equipment);
    const MoveOutcome outcome = Goods::Instance().Move(drag.Place(), over.Place());
    // A slot that holds its own goods has no list to tell it about the move, so both ends are
    // synced here.
    drag.Sync();
    over.Sync();
    // onDrag() hid the icon, and Sync() brings it back only for a changed record, so a refused or
    // partial move needs this call. An emptied slot gets its placeholder instead.
    drag.ShowIcon(true);
    if (outcome != MoveOutcome::Moved && outcome != MoveOutcome::PartlyMoved) TellWhy(outcome);
}

// Also runs after a plain press without a drag: the target is then normally this slot itself,
// which matches no move, and the last lines just restore the icon.
void Item::Release(Item* target, engine::GameObject* under) {
    PanelDrag::SetDragItem(nullptr);
    if (PanelEquipment* eq = ManagerUI::GetPanel<PanelEquipment>()) eq->DeselectSlots();
    if (IsEmpty()) {
        ShowIcon(false);
        return;
    }
    if (!under) {
        ShowIcon(true);
        return;
    }
    // Display-only slots take no goods either.
    if (target && !target->IsDraggable) target = nullptr;
    if (target && target != this && !target->InsideSellViewport()) {
        // Typed goods go to a slot of their own type or to one of type None: a Craft ingredient
        // may move to a Craft slot or an untyped one, but returns when dropped on an Alchemy slot.
        if (Data->Slot != SlotType::None && Data->Slot == target->Slot) {
            // Wearing is checked before Change(), so a hero who does not qualify gets the reason
            // without the equipment sound.
            if (target->InsideEquipment() && !HeroCanWear(*Data, true)) {
                ShowIcon(true);
                return;
            }
            Change(*this, *target);
        } else if (target->Slot == SlotType::None) {
            Change(*this, *target);
        } else {
            ShowIcon(true);
        }
        return;
    }
    SellList* list = nullptr;
    if (under->name() == "SellViewport") list = under->getComponent<SellList>();
    else if (target && target->InsideSellViewport()) list = target->GetSellList();
    // Goods already in a sell list are not added again; they fall through to the end and show
    // their icon.
    if (list && !InsideSellViewport()) {
        list->AddSellItem(*this);
        return;
    }
    RefreshCount();
    ShowIcon(true);
}

void Item::onPointerDown(engine::ui::PointerEventData&) {
    if (!IsDraggable) return;
    // Shared by the slots: onDrag() and onPointerUp() go on only in the slot that was pressed
    // last.
    sDragged = engine::Handle(this);
    if (!IsEmpty())
        if (PanelEquipment* eq = ManagerUI::GetPanel<PanelEquipment>()) eq->SelectSlot(Data->Slot);
}

void Item::onBeginDrag(engine::ui::PointerEventData& e) { onDrag(e); }

void Item::onDrag(engine::ui::PointerEventData&) {
    if (!IsDraggable || sDragged.get() != this || IsEmpty() || !TutorialFlags::Instance().CanDragItems) return;
    if (PanelPreview* p = ManagerUI::GetPanel<PanelPreview>()) p->HideSilent();
    if (PanelRecipePreview* p = ManagerUI::GetPanel<PanelRecipePreview>()) p->HideSilent();
    // Just the picture travels. Data and Count stay with this slot until Release(), so a drop on
    // nothing only has to show the icon again.
    PanelDrag::SetDragItem(mIcon.get() ? mIcon->sprite() : nullptr);
    ShowIcon(false);
}

void Item::onPointerUp(engine::ui::PointerEventData& e) {
    if (!IsDraggable) return;
    if (sDragged.get() != this) return;
    sDragged = nullptr;
    engine::GameObject* under = nullptr;
    // The first hit decides. It may be a part of a slot, such as its icon, so the slot is searched
    // for upwards from it.
    if (e.hits && !e.hits->empty()) under = e.hits->front().object.get();
    Item* target = under ? under->getComponentInParent<Item>() : nullptr;
    Release(target, under);
}

void Item::onClick() {
    if (IsEmpty()) return;
    const std::string scene = Player::CurrentScene();
    PanelPreview* preview = ManagerUI::GetPanel<PanelPreview>();
    auto* rect = &engine::ui::rectOf(gameObject());
    // In the World scene the card shows the drop chance and makes no buy offer; recipe cards and
    // double clicks are not handled there.
    if (scene == "World") {
        if (preview) {
            preview->Show();
            preview->Set(*rect, *Data, false, Goods::Instance().Inventory.IsUseLocked(Data->Type), Count);
            preview->SetDropChanceTextActive(true);
            preview->SetDropChanceTextValue(*this);
        }
        return;
    }
    if (preview) preview->SetDropChanceTextActive(false);
    const bool buy = Data->Use == TranslateState::FarmingUse;
    // One card at a time: the card of this slot takes the place of the other kind's card.
    if (IsRecipe(Data->Type)) {
        if (preview) preview->HideSilent();
        if (PanelRecipePreview* recipe = ManagerUI::GetPanel<PanelRecipePreview>()) {
            recipe->Show();
            recipe->Set(*rect, *Data, false);
        }
    } else if (preview) {
        if (PanelRecipePreview* recipe = ManagerUI::GetPanel<PanelRecipePreview>()) recipe->HideSilent();
        // A use lock belongs to the kind: goods moved to another slot while it lasts stay
        // locked, and a slot refilled with other goods is not.
        preview->Show();
        preview->Set(*rect, *Data, buy, Goods::Instance().Inventory.IsUseLocked(Data->Type), Count);
    }
    PanelInventory::SelectedIndex = gameObject().siblingIndex();
    if (scene != "City") return;
    // The first click opens the waiting time and DoubleClickWait() ends it after DoubleClickTime;
    // a click in between goes on to the station.
    if (!waitingSecondClick_) {
        waitingSecondClick_ = true;
        startRoutine(DoubleClickWait());
        return;
    }
    SendToStation();
}

engine::Routine Item::DoubleClickWait() {
    co_await engine::Wait(DoubleClickTime);
    waitingSecondClick_ = false;
}

// A double click in the inventory sends a recipe or an ingredient to the open station: the
// shown panel that has slots of the goods' station type (its recipe slot, or its first empty
// ingredient slot). The move is an ordinary one; with no empty slot nothing happens.
void Item::SendToStation() {
    PanelInventory* inventory = ExtensionMethods::GetParentPanelOf<PanelInventory>(gameObject());
    if (!inventory) return;
    if (PanelEquipment* eq = ManagerUI::GetPanel<PanelEquipment>(); eq && eq->IsShown()) return;
    const SlotType type = Data->Slot;
    const bool recipe = type == SlotType::AlchemyRecipe || type == SlotType::CraftRecipe;
    if (!recipe && type != SlotType::Alchemy && type != SlotType::Craft) return;
    for (auto& h : ManagerUI::mPanels) {
        Panel* panel = h.get();
        if (!panel || panel == inventory || !panel->IsShown()) continue;
        // A recipe may be sent to a slot that is already filled, while an ingredient needs an
        // empty one. A shown panel without a matching slot is passed over and the search goes on.
        if (Item* dest = SlotOfType(panel->gameObject(), type, !recipe)) {
            Change(*this, *dest);
            return;
        }
    }
}

}  // namespace game
