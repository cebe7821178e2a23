// The lesson's steps 10 and 11 in the village: the first hero recruited and made active, his
// training and equipment shown, and the way to the world map.
#include "engine/storage/Analytics.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/CameraController.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialScene.h"
#include "game/ui/PanelQuestion.h"
#include "game/village/goods/PanelEquipment.h"
#include "game/village/goods/PanelPreview.h"
#include "game/village/inhabitants/TeamHandler.h"
#include "game/village/recruitment/PanelCharacterBuy.h"
#include "game/village/recruitment/PanelChoose.h"
#include "game/village/recruitment/PanelRecruit.h"
#include "game/village/recruitment/PanelSkills.h"

namespace game {

using lesson::Open;

namespace {

// Looked up afresh on every call, so callers keep no pointer to the row across a wait. The result
// is null while the panel is absent or its list is empty.
CharacterItem* FirstHeroRow() {
    PanelCharacterBuy* heroes = ManagerUI::GetPanel<PanelCharacterBuy>();
    return heroes && !heroes->mItem.empty() ? heroes->mItem.front().get() : nullptr;
}

engine::GameObject* FirstHeroRowObject() {
    CharacterItem* row = FirstHeroRow();
    return row ? &row->gameObject() : nullptr;
}

}  // namespace

// Common opening of CharacterRecruit and LoadWorld. OK is made usable because both go on to wait
// for it. Both then undo the window and the screens themselves; the camera controller stays off
// until a caller switches it on.
void Tutorial::ShowCentredWindow() {
    CameraController::SetStatus(false);
    SetAlchemyCauldronActive(false);
    ShowWindow(true);
    ShowDwarf(false);
    ShowPanel();
    ArrowHidden();
    OkUsable(true);
    WindowAt({0, 0});
    Screens(false, true);
}

// Each stage has the same shape: all buttons off, one button on, the arrow beside it, then a wait
// for the panel which that button opens or closes. Switching the one button on must come last, or
// the general call would turn it off again.
engine::Routine Tutorial::CharacterRecruit(Completion done) {
    engine::Analytics::send("CharacterRecruit");
    ShowCentredWindow();
    Say(TranslateState::T19);
    co_await WaitOk();
    ShowWindow(false);
    Screens(false, false);
    ArrowOn("PanelMain/Character", 0);
    SetAllSceneButtonsActive(false);
    ButtonUsable("PanelMain/Character");
    co_await engine::Until([] { return Open<PanelCharacterBuy>(); });
    // Repeated once the panel is open, because buttons that wake with a panel were not reached by
    // the earlier call.
    SetAllSceneButtonsActive(false);
    ArrowOn(FirstHeroRowObject(), 90);
    // With scrolling off, the first row cannot be dragged away from under the arrow.
    if (PanelCharacterBuy* heroes = ManagerUI::GetPanel<PanelCharacterBuy>())
        if (engine::GameObject* view = heroes->gameObject().find("ScrollView"))
            if (auto* scroll = view->getComponent<engine::ui::ScrollRect>()) scroll->setEnabled(false);
    ButtonUsable(FirstHeroRowObject());
    co_await engine::Until([] { return Open<PanelRecruit>(); });
    SetAllSceneButtonsActive(false);
    ArrowOn("PanelRecruit/Recruit", 90);
    ButtonUsable("PanelRecruit/Recruit");
    // The skills may be tapped here too, but only the question opening moves the lesson on.
    SetCanvasChildButtonsActive("PanelRecruit/Skills", true);
    co_await engine::Until([] { return Open<PanelQuestion>(); });
    SetAllSceneButtonsActive(false);
    ArrowOn("PanelQuestion/Yes", 180);
    ButtonUsable("PanelQuestion/Yes");
    co_await engine::Until([] { return !Open<PanelQuestion>(); });
    ArrowHidden();
    ShowWindow(true);
    Screens(false, true);
    Say(TranslateState::T20);
    co_await WaitOk();
    Screens(false, false);
    ShowWindow(false);
    ArrowOn(FirstHeroRowObject(), 180);
    ButtonUsable(FirstHeroRowObject());
    // This wait watches the row's state, not a panel: the tap has to make the hero active. A
    // missing row just keeps it waiting.
    co_await engine::Until([] {
        const CharacterItem* row = FirstHeroRow();
        return row && row->Active();
    });
    if (PanelCharacterBuy* heroes = ManagerUI::GetPanel<PanelCharacterBuy>()) heroes->Hide();
    ArrowHidden();
    // ShowCentredWindow left the controller off, so it is switched on before it is given something
    // to follow.
    CameraController::SetStatus(true);
    CameraFollows("CityHero_1");
    WindowAt({-334, -145});
    ShowWindow(true);
    Screens(false, true);
    // The hero's figure came after the buttons went off: his talk button waits for its row.
    engine::GameObject* figure = TeamHandler::Figure();
    engine::GameObject* talk = figure ? figure->find("Canvas/Button") : nullptr;
    ButtonUsable(talk, false);
    Say(TranslateState::T21);
    co_await WaitOk();
    // The arrow is attached to the button before it is shown, so that it does not appear where it
    // last pointed.
    if (ArrowWorld* arrow = WorldArrow(); arrow && talk) arrow->Follow(engine::ui::rectOf(*talk), false, kTalkLift);
    SetArrowWorld(true);
    // From here the tap on the hero moves the lesson on, not OK.
    OkUsable(false);
    Screens(false, false);
    Say(TranslateState::T22);
    ButtonUsable(talk);
    co_await engine::Until([] { return Open<PanelChoose>(); });
    SetArrowWorld(false);
    WindowAt({0, -260});
    Say(TranslateState::T23);
    SetAllSceneButtonsActive(false);
    ArrowOn("PanelChoose/Skills", 270);
    ButtonUsable("PanelChoose/Skills");
    co_await engine::Until([] { return Open<PanelSkills>(); });
    Instance().CanDeselectItemPreview = true;
    ShowWindow(false);
    ArrowOn("PanelSkills/Close", 270);
    // Training is only shown here: the skill card's buttons stay unusable.
    engine::Handle<engine::GameObject> cardButtons(lesson::InCanvas("PanelPreview/ButtonsHolder"));
    // The check also does work: on each poll with a card open it turns the card's buttons off. A
    // single call before the wait would miss cards opened later, and several may be opened before
    // the skills panel closes.
    co_await engine::Until([this, cardButtons] {
        if (Open<PanelPreview>()) SetButtonsUnder(cardButtons.get(), false);
        return !Open<PanelSkills>();
    });
    if (PanelChoose* choose = ManagerUI::GetPanel<PanelChoose>()) choose->Show();
    SetAllSceneButtonsActive(false);
    ButtonUsable("PanelChoose/Equipment");
    ShowWindow(true);
    Say(TranslateState::T24);
    ArrowOn("PanelChoose/Equipment", 90);
    co_await engine::Until([] { return Open<PanelEquipment>(); });
    // The player is sent to the inventory's Close, while the wait below watches PanelEquipment:
    // the step ends only if the two close together.
    ButtonUsable("PanelInventory/Close");
    ShowWindow(false);
    ArrowOn("PanelInventory/Close", 270);
    co_await engine::Until([] { return !Open<PanelEquipment>(); });
    done(true);
}

// Reports done as soon as the map button can be used, without waiting for the map. The World step
// starts with its own wait for that scene.
engine::Routine Tutorial::LoadWorld(Completion done) {
    engine::Analytics::send("LoadWorld");
    ShowCentredWindow();
    Say(TranslateState::T25);
    co_await WaitOk();
    ShowWindow(false);
    Screens(false, false);
    ArrowOn("PanelMain/World", 0);
    SetAllSceneButtonsActive(false);
    ButtonUsable("PanelMain/World");
    done(true);
}

}  // namespace game
