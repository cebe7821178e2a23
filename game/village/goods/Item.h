// One goods slot of the interface: the inventory, the warehouse, the hero's equipment, the
// stations' ingredient and recipe slots, the shop's sell list and the display lists (loot,
// drop lists, the message box, the recipe card) are all made of it. It shows the goods' icon
// and count (or a placeholder when empty) and moves goods by click, double click and drag.
//
// A slot of the player's goods is bound to one slot of a goods list (game/player/goods): it
// shows that slot, and its edits and moves change the list. When a slot before its own leaves
// the list (the shop's sell list), it follows its goods one place down; when its own slot
// leaves, it is bound no more and empty. A slot bound to no list (the display lists) keeps
// goods of its own.
//
// Slot rules (GoodsMove.h): a slot with `Slot` None takes anything, any other slot only goods
// of that equipment or station type; a stackable kind stacks to 20 per slot; a one-unit slot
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
#include "game/player/goods/GoodsList.h"
#include "game/player/goods/GoodsMove.h"

namespace game {

class SellList;

class Item : public engine::Component,
             public engine::ui::PointerDownHandler,
             public engine::ui::PointerUpHandler,
             public engine::ui::BeginDragHandler,
             public engine::ui::DragHandler {
public:
    static constexpr int MaxStack = GoodsSlot::MaxStack;
    static constexpr float DoubleClickTime = 0.3f;

    bool IsDraggable = true;
    // The goods shown, read only: the item table's record (null for an empty slot) and the
    // count (1 on an empty slot). Change them with Set, SetEmpty and AddCount.
    const ItemData* Data = nullptr;
    int Count = 1;
    SlotType Slot = SlotType::None;  // a bound slot takes its list's rule
    int DropChance = 0;
    bool DropOnlyOne = false;

    // Properties: "IsDraggable", "Slot" (number or name), "DropOnlyOne", "DropChance".
    void load(const engine::Json& props) override;

    // Shows slot `index` of `list` from now on and edits it; takes the slot's rule.
    void Bind(GoodsList& list, std::size_t index);
    bool IsBound() const { return mBinding.list != nullptr; }
    // The slot as a move sees it: the bound slot, or the element's own goods.
    GoodsPlace Place();
    // Data and Count follow the goods (a move through Place() of an element's own goods
    // tells nobody); the icon changes when the record did.
    void Sync();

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
    // Whether the hero being dressed may wear `data` (level, then class); tells the player
    // why not in the message box when `tell` is set.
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
    // Where the goods are: a slot of a list, or the element's own. A copy of the element (a
    // clone of a template) starts unbound.
    struct Binding {
        GoodsList* list = nullptr;  // lists of the player's goods live for the whole process
        std::size_t index = 0;
        GoodsList* listening = nullptr;  // the list this element listens to
        Binding() = default;
        Binding(const Binding&) {}
        Binding& operator=(const Binding&) { return *this; }
    };

    void Init();
    // Follows a change of the bound list.
    void Follow(const GoodsList::Change& change);
    const GoodsSlot& Goods() const { return mBinding.list ? mBinding.list->At(mBinding.index) : mOwn; }
    void Write(const ItemData* data, int count);
    void ShowRecord();
    void ShowPlaceholder(bool shown);
    engine::Routine DoubleClickWait();
    void SendToStation();

    Binding mBinding;
    GoodsSlot mOwn;
    bool inited_ = false;
    bool waitingSecondClick_ = false;
    engine::Handle<engine::ui::Image> mIcon;
    engine::Handle<engine::ui::Image> mIconEmpty;
    engine::Handle<engine::ui::Text> mCount;
    engine::Handle<engine::ui::Button> mButton;
    static inline engine::Handle<Item> sDragged;
};

}  // namespace game
