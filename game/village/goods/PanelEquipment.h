// The hero's equipment: ten slots under "Slots" in the order of the hero's equipment entries
// (Head, Chest, Hands, Legs, Neck, Shoulders, Ring, Boots, Weapon, Belt), the hero's portrait
// "Character", the texts "MainInfo", "Stats/Text", "Stats/Bonus", the experience bar
// "SliderExp" and the button "ButtonExp" that buys experience for a diamond. The slots show
// the equipment list of the player's goods (Goods::Equipment), filled from the hero when the
// panel opens. Wearing is nothing but dragging goods into these slots: on every release of the
// pointer the list is written back into the hero.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SlotType.h"
#include "game/ui/Panel.h"
#include "game/village/goods/Item.h"

namespace game {

class Hero;

class PanelEquipment : public Panel {
public:
    Hero* mHero = nullptr;  // the hero shown; heroes live for the whole process
    Hero* GetHero() const { return mHero; }
    std::vector<engine::Handle<Item>> _items;
    SlotType _currentSelected = SlotType::None;
    static constexpr std::array<SlotType, 10> SlotsToCheck{SlotType::Belt,  SlotType::Boots, SlotType::Chest,
                                                           SlotType::Hands, SlotType::Head,  SlotType::Legs,
                                                           SlotType::Neck,  SlotType::Ring,  SlotType::Shoulders,
                                                           SlotType::Weapon};

    engine::Handle<engine::ui::Image> mCharacter;
    engine::Handle<engine::ui::Text> mMainInfo;
    engine::Handle<engine::ui::Text> mStats;
    engine::Handle<engine::ui::Text> mBonus;
    engine::Handle<engine::ui::Slider> mSliderExp;
    engine::Handle<engine::ui::Button> mButtonExp;

    // Shows `hero` (its portrait "RenderTextures/<name>" and its statistics).
    void Set(Hero* hero);
    // Opens at (-280, -40) with the inventory beside it; the slots show the equipment of the
    // active hero (of the hero set last when none is active).
    void Show() override;
    void Hide() override;

    void SelectSlot(SlotType type);
    void DeselectSlots();
    Item* GetItemBySlotType(SlotType type) const;
    // Writes the equipment into the hero: entry i is the kind in slot i, or None.
    void WriteBack();
    void RefreshStats();
    void SetButtonExpActive();
    // Buys a tenth of the experience of the next level for one diamond.
    void AddExp();

protected:
    void Awake() override;
    void update() override;
};

}  // namespace game
