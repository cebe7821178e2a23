// A village station: the alchemy cauldron or the crafting anvil. One recipe slot, four
// one-unit ingredient slots and a create button. When the recipe's combination finds all its
// ingredients in the slots, the button starts three seconds of work (input blocked, a progress
// bar); then the ingredients are used up, the result goes into the inventory at once and the
// station's progression advances; a message box congratulates. The recipe stays for the next
// use. Should the inventory have no room for the result when the work ends, the result waits
// in the first ingredient slot (saved with the station) until the player takes it.
//
// PanelAlchemy and PanelCrafting are the two twins; StationKind holds what differs.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/ItemCombinationData.h"
#include "game/core/SlotType.h"
#include "game/core/text/TranslateState.h"
#include "game/player/goods/Goods.h"
#include "game/ui/Panel.h"
#include "game/village/goods/Item.h"

namespace game {

struct StationKind {
    const char* button;          // the create button's child name
    TranslateState buttonText;   // its label
    TranslateState title;
    const char* picture;         // the station picture's child name (it carries the animator)
    SlotType ingredient, recipe;
    void (*progress)();          // the progression one finished piece advances
    GoodsList Goods::*ingredients;  // the station's lists of the player's goods
    GoodsList Goods::*recipes;
};

class PanelStation : public Panel {
public:
    static constexpr float WorkSeconds = 3.0f;
    static constexpr int SlotCount = static_cast<int>(Goods::StationSlots);

    // The four ingredient slots and the recipe slot, showing the station's lists of the
    // player's goods.
    std::vector<engine::Handle<Item>> mItems;
    engine::Handle<Item> _recipe;
    engine::Handle<engine::ui::Text> _percent;
    engine::Handle<engine::ui::Slider> _sliderTime;
    engine::Handle<engine::ui::Button> _button;
    engine::Handle<engine::ui::Text> mTitle;
    engine::Handle<engine::Animator> mAnimator;
    std::vector<ItemType> _checkingList;
    const ItemCombinationData* _combination = nullptr;

    bool HasRecipe() const;
    bool IsWorking() const;

    // Whether the recipe slot holds a recipe whose ingredients are all in the slots.
    bool CheckCorrectItems();
    void RefreshButtonActive(bool state);
    // Starts the work when the inventory has room for the result; tells the player otherwise.
    void OnButtonCreateClick();
    // The end of the work: ingredients used up, result in the inventory, progression.
    void CreateResultItem();
    // Gives every ingredient back to the inventory (as far as it has room).
    void ReturnAllItems();
    void SetItemsDraggable(bool state);
    Item* GetRecipeItem() { return _recipe.get(); }
    Item* GetItemSlotWhenEmpty();

    const StationKind& Kind() const { return kind_; }

protected:
    explicit PanelStation(const StationKind& kind) : kind_(kind) {}
    void Awake() override;
    void Start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    engine::Routine Working(float duration);
    // The bar, the picture, the slots and the screen as they are when no work runs.
    void EndWork();
    void ResetPicture();

    const StationKind& kind_;
    bool working_ = false;
};

class PanelAlchemy : public PanelStation {
public:
    static const StationKind Alchemy;
    PanelAlchemy() : PanelStation(Alchemy) {}
};

class PanelCrafting : public PanelStation {
public:
    static const StationKind Crafting;
    PanelCrafting() : PanelStation(Crafting) {}
};

}  // namespace game
