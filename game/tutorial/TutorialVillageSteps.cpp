// The lesson's first six steps in the village: the welcome, the farm (seeds bought, planted,
// harvested) and the crop sold back.
#include <string_view>

#include "engine/storage/Analytics.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/CameraController.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialScene.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelQuestion.h"
#include "game/village/farm/Farm.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"
#include "game/player/goods/Goods.h"
#include "game/village/inhabitants/PanelDialogue.h"
#include "game/village/shell/PanelGDPR.h"
#include "game/village/shell/PanelSelectLanguage.h"
#include "game/village/shop/PanelBuy.h"
#include "game/village/shop/PanelBuyCount.h"

namespace game {

using lesson::Open;

// The welcome window stays hidden until the notice and the language choice are closed. A panel the
// scene does not have is passed over, so the lesson can start without it.
engine::Routine Tutorial::StartTutorial(Completion done) {
    engine::Analytics::send("StartTutorial");
    SetArrowWorld(false);
    // The notice, then the languages: only their own controls can be used, and the arrow
    // shows how each is closed.
    ShowPanel();
    ShowWindow(false);
    if (PanelGDPR* consent = ManagerUI::GetPanel<PanelGDPR>()) {
        consent->Show();
        SetAllSceneButtonsActive(false);
        ButtonUsable("PanelGDPR/Close");
        ArrowOn("PanelGDPR/Close", 90);
        co_await engine::Until([] { return !Open<PanelGDPR>(); });
    }
    if (PanelSelectLanguage* languages = ManagerUI::GetPanel<PanelSelectLanguage>()) {
        languages->Show();
        SetAllSceneButtonsActive(false);
        // Unlike the notice, this panel gets all its buttons back, since a language has to be
        // picked before closing.
        SetCanvasChildButtonsActive("PanelSelectLanguage", true);
        ArrowOn("PanelSelectLanguage/Close", 270);
        co_await engine::Until([] { return !Open<PanelSelectLanguage>(); });
    }
    ArrowHidden();
    Screens(true, false);
    WindowAt({150, 0});
    Say(TranslateState::T1);
    ShowPanel();
    ShowDwarf(true);
    ShowWindow(true);
    co_await WaitOk();
    // Each text needs its own OK, so with T1 the welcome takes four presses.
    for (TranslateState text : {TranslateState::T2, TranslateState::T3, TranslateState::T4}) {
        Say(text);
        co_await WaitOk();
    }
    ShowWindow(false);
    ShowDwarf(false);
    Screens(false, true);
    done(true);
}

engine::Routine Tutorial::ShowFarm(Completion done) {
    engine::Analytics::send("ShowFarm");
    CameraFollows("TutorialFarmPivot");
    // Two seconds for the camera to travel to the farm before the window and the arrow appear.
    co_await engine::Wait(2);
    WindowAt({-322, -82});
    ShowWindow(true);
    SetArrowWorld(kFarmCentre);
    Say(TranslateState::T5);
    co_await WaitOk();
    Say(TranslateState::T6);
    co_await WaitOk();
    CameraFollows("Character3");
    OkUsable(false);
    Say(TranslateState::T7);
    ArrowWorldOnTalk("Character3");
    // The pause has to come before TalkTo, which switches the camera controller off and would cut
    // short the move to the villager.
    co_await engine::Wait(1.5f);
    co_await TalkTo("Character3");
    done(true);
}

// Shared by ShowFarm and SellItem, which first put the text up and set the world arrow over the
// villager. It returns once the shop is open, and both callers build on that. The name is read
// only before the first wait.
engine::Routine Tutorial::TalkTo(std::string_view villager) {
    CameraController::SetStatus(false);
    Screens(false, false);
    SetAllSceneButtonsActive(false);
    // The cauldron and the anvil have switches of their own, apart from the scene's buttons.
    SetAlchemyCauldronActive(false);
    SetCraftingAnvilActive(false);
    ButtonUsable(lesson::TalkButton(villager));
    co_await engine::Until([] { return Open<PanelDialogue>(); });
    ShowWindow(false);
    SetAllSceneButtonsActive(false);
    SetArrowWorld(false);
    ArrowOn("PanelDialogue/Yes", 0);
    ButtonUsable("PanelDialogue/Yes");
    co_await engine::Until([] { return Open<PanelBuy>(); });
}

// Expects the shop to be open already, as TalkTo leaves it. The purchase passes through the item's
// card and the count panel, then the shop is closed. The step ends with the inventory button
// unlocked, and the next step waits for that panel.
engine::Routine Tutorial::PanelFarmBuy(Completion done) {
    engine::Analytics::send("PanelFarmBuy");
    ArrowHidden();
    OnlyShopRowUsable(0);
    co_await engine::Until([] { return Open<PanelPreview>(); });
    ArrowOn("PanelPreview/ButtonsHolder/Buy", 90);
    co_await engine::Until([] { return Open<PanelBuyCount>(); });
    SetAllSceneButtonsActive(false);
    ArrowOn("PanelBuyCount/Ok", 180);
    ButtonUsable("PanelBuyCount/Ok");
    co_await engine::Until([] { return !Open<PanelBuyCount>(); });
    ArrowOn("PanelBuy/ButtonClose", 270);
    ButtonUsable("PanelBuy/ButtonClose");
    co_await engine::Until([] { return !Open<PanelBuy>(); });
    ArrowOn("PanelMain/Inventory", 0);
    ButtonUsable("PanelMain/Inventory");
    done(true);
}

engine::Routine Tutorial::PanelInventoryStep(Completion done) {
    engine::Analytics::send("PanelInventory");
    co_await engine::Until([] { return Open<PanelInventory>(); });
    SetAllSceneButtonsActive(false);
    SetAllNoDataInventoryItemsInavtive();
    // Relies on the first slot holding the seeds just bought: the slot is chosen by position, not
    // by kind.
    ButtonUsable(lesson::InventorySlot(0));
    ArrowOn(lesson::InventorySlot(0), 0);
    co_await engine::Until([] { return Open<PanelPreview>(); });
    // The card woke after the buttons went off: only planting may be chosen on it.
    SetCanvasChildButtonsActive("PanelPreview/ButtonsHolder", false);
    ButtonUsable("PanelPreview/ButtonsHolder/UseButton");
    ArrowOn("PanelPreview/ButtonsHolder/UseButton", 90);
    // The camera is freed before the inventory closes, so the player can already look around for a
    // plot when the planting starts.
    CameraController::SetStatus(true);
    co_await engine::Until([] { return !Open<PanelInventory>(); });
    ArrowWorldOnFreePlot();
    ArrowHidden();
    done(true);
}

// Must follow the use of the seeds: with none selected on entry, the first wait would pass at
// once. After that the step waits for the crop to ripen and then for its harvest.
engine::Routine Tutorial::FarmUse(Completion done) {
    engine::Analytics::send("FarmUse");
    co_await engine::Until([] { return Farm::mSelectedSeeds == nullptr; });
    SetArrowWorld(false);
    WindowAt({-383, -146});
    ShowWindow(true);
    Say(TranslateState::T8);
    CameraController::SetStatus(false);
    co_await engine::Until([] { return lesson::FirstRipePlot() != nullptr; });
    // The handle ties the last wait to the plot under the arrow, so harvesting another one does
    // not end the step. The wait ends when this plot is gone, no longer ready or empty.
    engine::Handle<FarmGround> ripe(lesson::FirstRipePlot());
    if (ArrowWorld* arrow = WorldArrow()) arrow->Follow(ripe->gameObject(), {}, kPlotLift);
    SetArrowWorld(true);
    Say(TranslateState::T9);
    co_await engine::Until([ripe] {
        const FarmGround* plot = ripe.get();
        return !plot || !plot->IsReady() || !plot->mData;
    });
    done(true);
}

// Leads the player back to the same villager, this time to the shop's selling side. The crop is
// dragged over, sold through the button and confirmed in the question panel.
engine::Routine Tutorial::SellItem(Completion done) {
    engine::Analytics::send("SellItem");
    SetAllSceneButtonsActive(false);
    CameraController::SetStatus(true);
    CameraFollows("Character3");
    OkUsable(false);
    Say(TranslateState::T10);
    ArrowWorldOnTalk("Character3");
    co_await engine::Wait(1.5f);
    co_await TalkTo("Character3");
    SetAllSceneButtonsActive(false);
    ButtonUsable("PanelBuy/Tabs/Sell");
    ArrowOn("PanelBuy/Tabs/Sell", 0);
    co_await engine::Until([] { return Open<PanelInventory>(); });
    // Closing the inventory would close the shop with it.
    ButtonUsable("PanelInventory/Close", false);
    // These flags are shared with the rest of the game, so dragging is allowed only while the crop
    // is being moved.
    TutorialFlags& flags = Instance();
    flags.CanDragItems = true;
    flags.CanDeselectItemPreview = true;
    // The arrow moves between the crop's slot and the sale area to show the drag. The slot is
    // found by kind, wherever the pumpkins lie.
    MoveArrow(lesson::InventorySlotOf(ItemType::Pumpkin), lesson::InCanvas("PanelBuy/SellTab/ScrollView/SellViewport"), 180, 270);
    WindowAt({296, -175});
    ShowWindow(true);
    Say(TranslateState::T11);
    // One item put up for sale is enough, of whatever kind: the wait ends when the size goes from
    // 0 to 1.
    co_await engine::Until([] { return Goods::Instance().ForSale.Size() > 0; });
    flags.CanDragItems = false;
    ArrowOn("PanelBuy/SellTab/ButtonSell", 90);
    ShowWindow(false);
    co_await engine::Until([] { return Open<PanelQuestion>(); });
    SetAllSceneButtonsActive(false);
    ArrowOn("PanelQuestion/Yes", 180);
    ButtonUsable("PanelQuestion/Yes");
    co_await engine::Until([] { return !Open<PanelQuestion>(); });
    ArrowHidden();
    WindowAt({0, 0});
    Screens(false, false);
    ShowWindow(true);
    OkUsable(true);
    Say(TranslateState::T12);
    co_await WaitOk();
    // Hiding the inventory was held back until now because the shop closes with it.
    if (PanelInventory* inventory = PanelInventory::Find()) inventory->Hide();
    done(true);
}

}  // namespace game
