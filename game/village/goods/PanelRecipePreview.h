// The floating card of a recipe: price, the alchemy or crafting level it needs, its
// ingredients and its result (display-only slots under "Items", the result last), and Buy.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemCombinationData.h"
#include "game/core/ItemData.h"
#include "game/ui/Panel.h"

namespace game {

class Item;

class PanelRecipePreview : public Panel {
public:
    static inline const ItemData* mSelectedItem = nullptr;

    engine::Handle<engine::GameObject> mButtons, mRequireRect;
    engine::Handle<engine::ui::Button> mBuy;
    engine::Handle<engine::ui::Text> mRequire, mSkill, mName, mGold, mDiamonds, mType, mUse;
    engine::Handle<engine::ui::Image> mDiamondIcon;
    std::vector<engine::Handle<Item>> _items;

    void Show() override;
    void Set(engine::ui::RectTransform& element, const ItemData& recipe, bool buy);
    void SetDiamondsActive(bool state);
    // The first slots show the ingredients in order, the last one the result.
    void SetPreviewItems(const ItemCombinationData* combination);
    void onBuy();
    void onYes();

protected:
    void Awake() override;
    void update() override;

private:
    engine::Vec2 mAnchor{1, 1};
    engine::Handle<Panel> mFrom;
};

}  // namespace game
