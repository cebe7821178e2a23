// The floating card that describes goods (name, kind, price, requirements, bonuses, use,
// drop chance) or a hero skill (name, next rank, description, upgrade price), with up to
// three actions: Buy, Use and Upgrade. It opens beside the touched element and closes when
// the player touches elsewhere.
#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ISkill.h"
#include "game/core/ItemData.h"
#include "game/ui/Panel.h"

namespace game {

class Item;

class PanelPreview : public Panel {
public:
    static inline const ItemData* mSelectedItem = nullptr;
    static inline ISkill* mSelectedSkill = nullptr;
    int mUpgradePrice = -1;
    int mUpgradeDiamonds = -1;

    // Installed by the shop: opens the quantity dialog for stackable goods. Without it (or
    // in a scene without the dialog) a stackable purchase asks for one unit like any other.
    static inline std::function<void(const ItemData&)> OpenBuyCount;
    // Installed by the fight: starts the use cooldown of a kind for some seconds.
    static inline std::function<void(ItemType, float)> StartUseCooldown;
    // Seconds a kind stays locked once one of it has been used in a fight.
    static constexpr int UseCooldownSeconds = 20;

    engine::Handle<engine::ui::Text> mName, mGold, mDiamonds, mType, mUse, mDropChance;
    engine::Handle<engine::ui::Text> mRequire, mClass, mLevel, mFarming, mAlchemy, mCrafting, mStatistics;
    engine::Handle<engine::ui::Image> mGoldIcon, mDiamondIcon;
    engine::Handle<engine::GameObject> mPrice, mRequireRect, mButtons;
    engine::Handle<engine::ui::Button> mBuy, mUseButton, mUpgrade;

    void Show() override;

    // Goods card: `buy` offers buying (shop entries, seeds), `cooldown` and `count` come from
    // the slot (the gold shown is the value of the whole stack).
    void Set(engine::ui::RectTransform& element, const ItemData& record, bool buy, bool cooldown, int count);
    // Skill card: its next rank and upgrade price; `nameAndUseOnly` hides prices and buttons.
    void Set(engine::ui::RectTransform& element, ISkill& skill, bool buy, bool nameAndUseOnly);

    void SetDropChanceTextActive(bool active);
    void SetDropChanceTextValue(const Item& slot);
    void SetGoldPriceActive(bool active);
    void SetDiamondPriceActive(bool active);
    void SetFarmingTextActive(const ItemData& record);
    void SetAlchemyTextActive(const ItemData& record);
    void SetCraftingTextActive(const ItemData& record);
    void SetItemStatistics(const ItemData& record);

    void onBuy();
    void onYes();
    void onUse();
    void onUpgrade();
    void onYesUpgrade();

    static constexpr engine::Color Red{1.0f, 0.35f, 0.3f, 1};
    static constexpr engine::Color White{1, 1, 1, 1};

protected:
    void Awake() override;
    void update() override;

private:
    void Place(engine::ui::RectTransform& element);
    void Fit();
    // Why the shown skill cannot be upgraded: the last rank, too little gold or diamonds.
    TranslateState UpgradeRefusal() const;
    engine::Vec2 mAnchor{1, 1};
    engine::Handle<Panel> mFrom;  // the panel the card was opened from
};

}  // namespace game
