// The banker's warehouse: a second store of goods in the village. The slots under "Items", in
// child order, show the warehouse list of the player's goods (Goods::Warehouse). It opens
// with the inventory beside it.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"
#include "game/village/goods/Item.h"

namespace game {

class PanelWarehouse : public Panel {
public:
    std::vector<engine::Handle<Item>> mItems;
    engine::Handle<engine::ui::Text> mTitle;

    // Opens at (-280, -30) with the inventory beside it at (280, -30).
    void Show() override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
