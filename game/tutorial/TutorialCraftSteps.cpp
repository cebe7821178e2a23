// The lesson's steps 7 to 9 in the village: a recipe bought, the first potion brewed at the
// cauldron with free ingredients, and the anvil shown.
#include "engine/storage/Analytics.h"
#include "engine/tween/Tweens.h"
#include "game/core/ItemType.h"
#include "game/services/CameraController.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialScene.h"
#include "game/ui/PanelQuestion.h"
#include "game/village/goods/PanelInfo.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelRecipePreview.h"
#include "game/village/inhabitants/PanelDialogue.h"
#include "game/village/shop/PanelBuy.h"
#include "game/village/stations/PanelStation.h"

namespace game {

using lesson::Open;

namespace {

PanelAlchemy* Cauldron() { return ManagerUI::GetPanel<PanelAlchemy>(); }

// The icon of inventory slot `i` pops: it shrinks from one and a half times its size.
void PopSlotIcon(std::size_t i) {
    engine::GameObject* slot = lesson::InventorySlot(i);
    engine::GameObject* icon = slot ? slot->find("Icon") : nullptr;
    if (!icon) return;
    // The resting size is read before the icon is enlarged. A second pop of the same slot within
    // the 0.4 seconds would take a half-shrunk size for the resting one, so the calls must lie
    // further apart.
    const engine::Vec3 size = icon->transform().localScale();
    icon->transform().setLocalScale(size * 1.5f);
    engine::Tweens::scale(icon->transform(), size, 0.4f);
}

// The first of the first three inventory slots that holds goods, and the cauldron's first
// empty ingredient slot: where the next ingredient is dragged from and to.
engine::GameObject* NextIngredient() {
    // A slot counts until it is empty: with goods in slots 0 and 1 the answer is slot 0, and slot
    // 1 only once slot 0 has been used up.
    for (std::size_t i = 0; i < 3; ++i)
        if (engine::GameObject* slot = lesson::InventorySlot(i))
            if (const Item* item = slot->getComponent<Item>(); item && !item->IsEmpty()) return slot;
    return nullptr;
}

// Null means either that there is no cauldron panel or that it has no empty slot left; the caller
// then hides the arrow.
engine::GameObject* NextIngredientPlace() {
    PanelAlchemy* cauldron = Cauldron();
    if (!cauldron) return nullptr;
    Item* empty = cauldron->GetItemSlotWhenEmpty();
    return empty ? &empty->gameObject() : nullptr;
}

}  // namespace

// Leads from the recipe seller to the cauldron. The cauldron cannot be tapped until the end of the
// step, so the player cannot open it before the recipe has been offered.
engine::Routine Tutorial::AlchemyTutorial(Completion done) {
    engine::Analytics::send("AlchemyTutorial");
    SetAlchemyCauldronActive(false);
    ShowWindow(false);
    Screens(false, false);
    ShowDwarf(false);
    ShowPanel();
    CameraController::SetStatus(true);
    CameraFollows("Character2");
    co_await engine::Wait(1);
    Screens(false, true);
    // Below the recipe seller, whom the camera shows in the middle.
    WindowAt({0, -210});
    ShowWindow(true);
    OkUsable(true);
    Say(TranslateState::T13);
    co_await WaitOk();
    Say(TranslateState::T14);
    co_await WaitOk();
    ArrowWorldOnTalk("Character2");
    co_await TalkTo("Character2");
    // TalkTo returns once the shop is open, so its rows can be looked up here.
    OnlyShopRowUsable(lesson::ShopRowOf(ItemType::SmallHealthPotionBook));
    co_await engine::Until([] { return Open<PanelRecipePreview>(); });
    // Keeps the preview from being deselected while the arrow points at its Buy button;
    // PanelAlchemyStep gives this back.
    Instance().CanDeselectItemPreview = false;
    ArrowOn("PanelRecipePreview/ButtonsHolder/Buy", 90);
    co_await engine::Until([] { return Open<PanelQuestion>(); });
    // This sweep also covers the question's other buttons, so Yes has to be switched on after it.
    SetAllSceneButtonsActive(false);
    ArrowOn("PanelQuestion/Yes", 180);
    ButtonUsable("PanelQuestion/Yes");
    co_await engine::Until([] { return !Open<PanelQuestion>(); });
    if (PanelBuy* shop = ManagerUI::GetPanel<PanelBuy>()) shop->Hide();
    ArrowHidden();
    if (engine::GameObject* cauldron = lesson::Named("Cauldron")) SetArrowWorldOn(*cauldron, kStationLift);
    WindowAt({363, -137});
    ShowWindow(true);
    OkUsable(false);
    SetAlchemyCauldronActive(true);
    Say(TranslateState::T15);
    // done comes last because it runs PanelAlchemyStep up to its first wait before it returns
    // here.
    done(true);
}

engine::Routine Tutorial::PanelAlchemyStep(Completion done) {
    engine::Analytics::send("PanelAlchemy");
    co_await engine::Until([] { return Open<PanelAlchemy>(); });
    SetArrowWorld(false);
    Say(TranslateState::T16);
    // The sweep waits until the cauldron's panel is open, because it passes over hidden buttons.
    // Slot 0 and the recipe place are then switched on again for the drag.
    SetAllSceneButtonsActive(false);
    engine::GameObject* recipe = lesson::InCanvas("PanelAlchemy/Recipe");
    ButtonUsable(lesson::InventorySlot(0));
    MoveArrow(lesson::InventorySlot(0), recipe, 0, 0);
    TutorialFlags& flags = Instance();
    flags.CanDragItems = true;
    flags.CanDeselectItemPreview = true;
    ButtonUsable(recipe);
    co_await engine::Until([] {
        const PanelAlchemy* cauldron = Cauldron();
        return cauldron && cauldron->HasRecipe();
    });
    // No dragging while the text is read and the ingredients are handed out; it is allowed again
    // once they are in their slots.
    flags.CanDragItems = false;
    ArrowHidden();
    OkUsable(true);
    Say(TranslateState::T17);
    co_await WaitOk();
    ShowWindow(false);
    co_await engine::Wait(0.3f);
    for (int i = 0; i < 3; ++i)
        if (PanelInventory* inventory = PanelInventory::Find()) inventory->AddItem(ItemType::HealPlant, 1);
    PopSlotIcon(0);
    // Longer than the 0.4 second pop, so the first icon is back at its size before the heart
    // appears.
    co_await engine::Wait(0.8f);
    if (PanelInventory* inventory = PanelInventory::Find()) inventory->AddItem(ItemType::Heart, 1);
    PopSlotIcon(1);
    co_await engine::Wait(0.8f);
    ShowWindow(true);
    OkUsable(false);
    Say(TranslateState::T18);
    // Has to follow the last AddItem, because it judges each slot by what it holds now.
    SetAllNoDataInventoryItemsInavtive();
    for (std::size_t i = 0; i < 3; ++i) ButtonUsable(lesson::InventorySlot(i));
    flags.CanDragItems = true;
    // Dragging is about to be used for the ingredients, so the recipe already in the cauldron is
    // fixed in place.
    if (PanelAlchemy* cauldron = Cauldron())
        if (Item* held = cauldron->GetRecipeItem()) held->IsDraggable = false;
    // The arrow shows the drag of the next ingredient into the next empty place.
    engine::Handle<engine::GameObject> from, to;
    co_await engine::Until([this, &from, &to] {
        const PanelAlchemy* cauldron = Cauldron();
        const engine::ui::Button* cook = cauldron ? cauldron->_button.get() : nullptr;
        // This step switches the cook button off with the others and does not switch it on, so its
        // becoming interactable is the panel's own sign that cooking can start.
        if (cook && cook->interactable()) return true;
        engine::GameObject* next = NextIngredient();
        engine::GameObject* place = NextIngredientPlace();
        // The arrow is set only when the pair changes; setting it on each check would keep
        // starting the three-second drag again. When either end is missing there is no drag to
        // show.
        if (next != from.get() || place != to.get()) {
            from = engine::Handle(next);
            to = engine::Handle(place);
            if (next && place) MoveArrow(next, place, 0, 0);
            else ArrowHidden();
        }
        return false;
    });
    // Dragging ends as soon as cooking is possible, so the ingredients stay in the cauldron.
    flags.CanDragItems = false;
    ArrowOn("PanelAlchemy/ButtonCook", 90);
    ShowWindow(false);
    co_await engine::Until([] { return Open<PanelInfo>(); });
    // This panel opens after the sweep, which leaves hidden buttons alone, so its Ok is pointed at
    // without being switched on.
    ArrowOn("PanelInfo/Ok", 180);
    co_await engine::Until([] { return !Open<PanelInfo>(); });
    if (PanelInventory* inventory = PanelInventory::Find()) inventory->Hide();
    ArrowHidden();
    // A second recipe book bought meanwhile goes back; the one in the cauldron stays.
    if (PanelInventory* inventory = PanelInventory::Find(); inventory && inventory->CountOf(ItemType::SmallHealthPotionBook) > 0)
        inventory->RemoveItem(ItemType::SmallHealthPotionBook);
    done(true);
}

// Only shows the anvil: the step ends on OK and does not wait for the anvil to be tapped. OK is
// made usable after the sweep, which would otherwise switch it off with the other shown buttons.
engine::Routine Tutorial::Crafting(Completion done) {
    engine::Analytics::send("Crafting");
    SetAllSceneButtonsActive(false);
    CameraController::SetStatus(true);
    CameraFollows("Anvil");
    Screens(false, true);
    WindowAt({330, 0});
    ShowWindow(true);
    if (engine::GameObject* anvil = lesson::Named("Anvil")) SetArrowWorldOn(*anvil, kStationLift);
    OkUsable(true);
    Say(TranslateState::T18U);
    co_await WaitOk();
    SetArrowWorld(false);
    done(true);
}

}  // namespace game
