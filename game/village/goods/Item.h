// One goods slot of the interface: the inventory, the warehouse, the hero's equipment, the
// stations' ingredient and recipe slots, the shop's sell list and the display lists (loot,
// drop lists, the message box, the recipe card) are all made of it. It shows the goods' icon
// and count (or a placeholder when empty) and moves goods by click, double click and drag.
//
// Slot rules: a slot with `Slot` None takes anything, any other slot only goods of that
// equipment or station type; a stackable kind stacks to 20 per slot; a one-unit slot
// (`DropOnlyOne`, the stations) takes exactly one unit per drop; equipment slots ask the
// active hero's level and class. Display-only slots (`IsDraggable` false) never move goods.
//
// Parts found by child name: "Icon", "IconEmpty" (shown on empty slots when it has a
// picture), "Count"; the button on the slot's own object takes the clicks.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "game/core/ItemData.h"
#include "game/core/SlotType.h"

namespace game {

class SellList;

class Item : public engine::Component,
             public engine::ui::PointerDownHandler,
             public engine::ui::PointerUpHandler,
             public engine::ui::BeginDragHandler,
             public engine::ui::DragHandler {
public:
    static constexpr int MaxStack = 20;
    static constexpr float DoubleClickTime = 0.3f;

    bool IsDraggable = true;
    const ItemData* Data = nullptr;  // the item table's record; null for an empty slot
    SlotType Slot = SlotType::None;
    int Count = 1;  // 1 on an empty slot
    int DropChance = 0;
    bool DropOnlyOne = false;
    bool IsCooldown = false;

    // Properties: "IsDraggable", "Slot" (number or name), "DropOnlyOne", "DropChance".
    void load(const engine::Json& props) override;

    bool IsEmpty() const { return Data == nullptr; }
    ItemType Kind() const { return Data ? Data->Type : ItemType::None; }

    // Puts the record into the slot (the count is kept) and shows its icon; with null an
    // element of the sell list leaves the list and any other slot becomes empty.
    void Set(const ItemData* data);
    // Record and count at once (count 1..20).
    void Set(const ItemData* data, int count);
    void SetEmpty();
    void AddCount(int n);
    void RefreshCount();

    // The slot lies in the shop's sell list (its parent's parent is "SellViewport").
    bool InsideSellViewport() const;
    SellList* GetSellList() const;
    // The slot lies in the hero's equipment panel.
    bool InsideEquipment() const;

    // Moves goods from `drag` onto `over` by the slot rules; see Item.cpp.
    static void Change(Item& drag, Item& over);
    // Whether the active hero may wear `data` (level, then class); tells the player why not
    // in the message box when `tell` is set.
    static bool HeroCanWear(const ItemData& data, bool tell);

    // The end of a drag of this slot: `target` is the slot element under the pointer (or
    // null), `under` the topmost interface object there (or null).
    void Release(Item* target, engine::GameObject* under);
    // The click action of the slot's button.
    void onClick();

    // The slot where the current press began (null between presses).
    static Item* DraggedSlot() { return sDragged.get(); }

    // Pointer handlers.
    void onPointerDown(engine::ui::PointerEventData& e) override;
    void onPointerUp(engine::ui::PointerEventData& e) override;
    void onBeginDrag(engine::ui::PointerEventData& e) override;
    void onDrag(engine::ui::PointerEventData& e) override;
    bool acceptsDrag() const override { return IsDraggable; }

    // Shows or hides the goods' icon (and the placeholder the other way round).
    void ShowIcon(bool shown);

protected:
    void awake() override;

private:
    void Init();
    void ShowPlaceholder(bool shown);
    engine::Routine DoubleClickWait();
    void SendToStation();

    bool inited_ = false;
    bool waitingSecondClick_ = false;
    engine::Handle<engine::ui::Image> mIcon;
    engine::Handle<engine::ui::Image> mIconEmpty;
    engine::Handle<engine::ui::Text> mCount;
    engine::Handle<engine::ui::Button> mButton;
    static inline engine::Handle<Item> sDragged;
};

}  // namespace game
