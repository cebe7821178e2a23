#include "game/village/goods/Purchase.h"

#include "game/player/Player.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"

namespace game {

bool Purchase::HasRoom(const ItemData& record, int count) {
    if (count <= 0) return false;
    if (record.Type == ItemType::DiamondPlayer) return true;
    PanelInventory* inventory = PanelInventory::Find();
    if (inventory && inventory->CanAddItem(record.Type, count)) return true;
    PanelInfo::ShowMessage(TranslateState::InventoryIsFull);
    return false;
}

bool Purchase::CanPay(const ItemData& record, int count) {
    if (count <= 0) return false;
    const Player& p = Player::Instance();
    return p.Gold >= record.PriceGold * count && p.Diamonds >= record.PriceDiamonds * count;
}

bool Purchase::Complete(const ItemData& record, int count) {
    if (!HasRoom(record, count) || !CanPay(record, count)) return false;
    if (!Player::Pay(record.PriceGold * count, record.PriceDiamonds * count)) return false;
    if (record.Type == ItemType::DiamondPlayer) {
        Player::AddDiamond(count);
        return true;
    }
    PanelInventory* inventory = PanelInventory::Find();
    for (int i = 0; i < count; ++i) inventory->AddItem(record.Type, 1);
    return true;
}

}  // namespace game
