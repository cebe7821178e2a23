/*
 * Decides whether a purchase may go ahead and then carries it out. HasRoom and CanPay can be asked
 * beforehand; Complete asks both again, takes the money and hands over the goods last. Prices are
 * multiplied by the count there, while Refusal looks at a single unit and adds the skill levels.
 */
#include "game/village/goods/Purchase.h"

#include "game/player/Player.h"
#include "game/player/goods/Goods.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"

namespace game {

bool Purchase::HasRoom(const ItemData& record, int count) {
    if (count <= 0) return false;
    if (record.Type == ItemType::DiamondPlayer) return true;
    PanelInventory* inventory = PanelInventory::Find();
    // Goods waiting in the shop's sell list go back to the inventory unless sold, so the
    // purchase must leave room for them too.
    const GoodsList& forSale = Goods::Instance().ForSale;
    // Everything is tested in one call: stacks of 3 and 5 for sale plus a purchase of 2 make three
    // entries that must fit together.
    std::vector<std::pair<ItemType, int>> goods;
    for (std::size_t i = 0; i < forSale.Size(); ++i) goods.emplace_back(forSale.At(i).Kind(), forSale.At(i).Count);
    goods.emplace_back(record.Type, count);
    if (inventory && inventory->CanAddItems(goods)) return true;
    PanelInfo::ShowMessage(TranslateState::InventoryIsFull);
    return false;
}

bool Purchase::CanPay(const ItemData& record, int count) {
    if (count <= 0) return false;
    const Player& p = Player::Instance();
    return p.Gold >= record.PriceGold * count && p.Diamonds >= record.PriceDiamonds * count;
}

TranslateState Purchase::Refusal(const ItemData& record) {
    const Player& p = Player::Instance();
    // The order of the tests picks the message: a player short of gold whose farming is also too
    // low hears about the gold.
    if (p.Gold < record.PriceGold) return TranslateState::NotEnoughGold;
    if (p.Diamonds < record.PriceDiamonds) return TranslateState::NotEnoughDiamonds;
    if (p.Farming < record.ReqFarming) return TranslateState::FarmingTooLow;
    if (p.Alchemy < record.ReqAlchemy) return TranslateState::AlchemyTooLow;
    if (p.Crafting < record.ReqCrafting) return TranslateState::CraftingTooLow;
    return TranslateState::None;
}

bool Purchase::Complete(const ItemData& record, int count) {
    if (!HasRoom(record, count) || !CanPay(record, count)) return false;
    if (!Player::Pay(record.PriceGold * count, record.PriceDiamonds * count)) return false;
    if (record.Type == ItemType::DiamondPlayer) {
        Player::AddDiamond(count);
        return true;
    }
    // No null test here: for a record other than the diamond token, HasRoom returns true only when
    // it has found this panel.
    PanelInventory* inventory = PanelInventory::Find();
    for (int i = 0; i < count; ++i) inventory->AddItem(record.Type, 1);
    return true;
}

}  // namespace game
