/*
 * Decides what dropping one slot's goods onto another does and carries it out through GoodsPlace,
 * which goes through the list, so that its listeners are told, or writes a free-standing slot
 * directly. MoveGoods is a ladder of early returns in which later branches rely on the cases ruled
 * out above them, so their order matters. Every refusal returns before the first change, leaving
 * both slots as they were.
 */
#include "game/player/goods/GoodsMove.h"

#include "game/heroes/Hero.h"

namespace game {

void GoodsPlace::Set(const ItemData* data, int count) {
    if (mList) {
        mList->Set(mIndex, data, count);
        return;
    }
    *mOwn = data ? GoodsSlot{data, count} : GoodsSlot{};
}

void GoodsPlace::AddCount(int n) {
    if (mList) mList->AddCount(mIndex, n);
    else mOwn->Count += n;
}

WearCheck CanWear(const ItemData& data, const Hero* hero) {
    // Having no hero gives the same answer as too low a level, and the test also guards the reads
    // below.
    if (!hero || hero->Level < data.ReqLevel) return WearCheck::TooLowLevel;
    if (!hero->mData->CanUseItemClassGroupType(data.HeroUseClassType)) return WearCheck::WrongClass;
    return WearCheck::Fits;
}

namespace {

// Expects a failed check: Fits would come out as WrongClass.
MoveOutcome Refusal(WearCheck check) {
    return check == WearCheck::TooLowLevel ? MoveOutcome::TooLowLevel : MoveOutcome::WrongClass;
}

}  // namespace

MoveOutcome MoveGoods(GoodsPlace drag, GoodsPlace over, GoodsList& inventory, const Hero* wearer) {
    if (drag.Goods().IsEmpty() || drag.SameAs(over)) return MoveOutcome::Refused;
    const ItemData* goods = drag.Goods().Data;
    // A copy, because over.Set overwrites the slot and a swap still needs the displaced goods
    // afterwards.
    const GoodsSlot target = over.Goods();

    if (!target.IsEmpty() && target.Data->Slot != goods->Slot) return MoveOutcome::Refused;
    if (over.Rule().Slot != SlotType::None && goods->Slot != over.Rule().Slot) return MoveOutcome::Refused;

    if (drag.Rule().OneUnit) {
        if (over.Rule().OneUnit) return MoveOutcome::Refused;
        if (!inventory.CanAdd(goods->Type, 1)) return MoveOutcome::InventoryFull;
        // The unit lands where Add puts it, not necessarily in `over`, which only had to pass the
        // checks above.
        inventory.Add(goods->Type, 1);
        drag.Set(nullptr, 1);
        return MoveOutcome::Moved;
    }

    if (over.Rule().OneUnit) {
        if (!target.IsEmpty()) return MoveOutcome::Refused;
        over.Set(goods, 1);
        if (drag.Goods().Count <= 1) drag.Set(nullptr, 1);
        else drag.AddCount(-1);
        return MoveOutcome::Moved;
    }

    if (!target.IsEmpty() && target.Data->Type == goods->Type && goods->Stackable) {
        // Dropping 8 units onto a stack of 15 leaves room for 5: the target reaches 20, 3 stay
        // behind and the result is PartlyMoved. A full stack refuses the drop instead of swapping.
        const int room = GoodsSlot::MaxStack - target.Count;
        if (room <= 0) return MoveOutcome::Refused;
        const int count = drag.Goods().Count;
        if (count <= room) {
            over.AddCount(count);
            drag.Set(nullptr, 1);
            return MoveOutcome::Moved;
        }
        over.AddCount(room);
        drag.AddCount(-room);
        return MoveOutcome::PartlyMoved;
    }

    // A swap: each side's goods must suit the slot and, in the equipment, the wearer.
    if (over.Worn())
        if (const WearCheck check = CanWear(*goods, wearer); check != WearCheck::Fits) return Refusal(check);
    if (!target.IsEmpty()) {
        if (drag.Rule().Slot != SlotType::None && target.Data->Slot != drag.Rule().Slot) return MoveOutcome::Refused;
        if (drag.Worn())
            if (const WearCheck check = CanWear(*target.Data, wearer); check != WearCheck::Fits) return Refusal(check);
    }
    const int count = drag.Goods().Count;
    over.Set(goods, count);
    if (target.Data) drag.Set(target.Data, target.Count);
    else drag.Set(nullptr, 1);
    return MoveOutcome::Moved;
}

}  // namespace game
