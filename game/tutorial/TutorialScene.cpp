/*
 * Finds the objects that the lesson's steps point arrows at, unlock or wait on. Nothing is cached:
 * each call searches the active scene, the inventory, the farm or the shop as it stands, so
 * results suit immediate use and can be asked for again in a polled wait. Something missing gives
 * null, except in the shop's index lookup, which falls back to 0. The two general searches also
 * log a warning on failure, so they fit objects expected to exist.
 */
#include "game/tutorial/TutorialScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/village/farm/Farm.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/shop/PanelBuy.h"

namespace game::lesson {

namespace {

// Tests an object before its children and finishes one child's subtree before the next. With A
// holding B and C, a match deep under B wins over C itself.
engine::GameObject* NamedUnder(engine::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (engine::GameObject* found = NamedUnder(*root.child(i), name)) return found;
    return nullptr;
}

}  // namespace

engine::GameObject* Named(std::string_view name) {
    // The interface is left out: its panels have parts named like the village's objects
    // (the heroes list's "Character2", the forge panel's "Anvil").
    engine::Scene& scene = engine::Engine::get().scenes().active();
    // A root carrying ManagerUI is skipped with everything below it. Only roots are tested for it.
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (scene.root(i).getComponent<ManagerUI>() == nullptr)
            if (engine::GameObject* found = NamedUnder(scene.root(i), name)) return found;
    engine::Log::warning("Object: " + std::string(name) + " not founded");
    return nullptr;
}

// Callers leave the canvas out of the path: "PanelMain/World" is searched as
// "CanvasInterface/PanelMain/World".
engine::GameObject* InCanvas(std::string_view path) {
    std::string full = "CanvasInterface/";
    full += path;
    engine::GameObject* found = engine::Engine::get().scenes().active().find(full);
    if (!found) engine::Log::warning("Object: " + full + " not founded");
    return found;
}

engine::GameObject* InventorySlot(std::size_t i) {
    PanelInventory* inventory = PanelInventory::Find();
    if (!inventory) return nullptr;
    // The slots are collected before the list is read, so the index is checked against the current
    // ones.
    inventory->CollectSlots();
    Item* slot = i < inventory->mItems.size() ? inventory->mItems[i].get() : nullptr;
    return slot ? &slot->gameObject() : nullptr;
}

engine::GameObject* InventorySlotOf(ItemType kind) {
    PanelInventory* inventory = PanelInventory::Find();
    if (!inventory) return nullptr;
    inventory->CollectSlots();
    for (auto& handle : inventory->mItems)
        if (Item* slot = handle.get(); slot && slot->Kind() == kind) return &slot->gameObject();
    return nullptr;
}

// The button hangs on the villager's own canvas, so the search starts from the figure and not from
// the interface.
engine::ui::Button* TalkButton(std::string_view villager) {
    engine::GameObject* figure = Named(villager);
    engine::GameObject* button = figure ? figure->find("Canvas/Button") : nullptr;
    return button ? button->getComponent<engine::ui::Button>() : nullptr;
}

FarmGround* FirstFreePlot() {
    Farm* farm = Farm::Instance.get();
    if (!farm) return nullptr;
    for (auto& handle : farm->mFarmGround)
        if (FarmGround* plot = handle.get(); plot && !plot->mData) return plot;
    return nullptr;
}

// An empty plot is ruled out before IsReady is asked. Null is the ordinary answer while crops
// grow, and FarmUse polls this until it changes.
FarmGround* FirstRipePlot() {
    Farm* farm = Farm::Instance.get();
    if (!farm) return nullptr;
    for (auto& handle : farm->mFarmGround)
        if (FarmGround* plot = handle.get(); plot && plot->mData && plot->IsReady()) return plot;
    return nullptr;
}

// Counts every child of the list, even one without a BuyItem, so the result can be passed straight
// to ShopRow. If the offer is the third child, the result is 2. A result of 0 may also mean that
// nothing was found.
std::size_t ShopRowOf(ItemType kind) {
    PanelBuy* shop = ManagerUI::GetPanel<PanelBuy>();
    engine::ui::RectTransform* content = shop ? shop->mContent.get() : nullptr;
    for (std::size_t i = 0; content && i < content->gameObject().childCount(); ++i)
        if (const BuyItem* row = content->gameObject().child(i)->getComponent<BuyItem>(); row && row->Data && row->Data->Type == kind)
            return i;
    return 0;
}

engine::GameObject* ShopRow(std::size_t i) {
    PanelBuy* shop = ManagerUI::GetPanel<PanelBuy>();
    engine::ui::RectTransform* content = shop ? shop->mContent.get() : nullptr;
    if (!content || i >= content->gameObject().childCount()) return nullptr;
    return content->gameObject().child(i);
}

}  // namespace game::lesson
