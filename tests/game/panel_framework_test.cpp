// The panel framework on a small interface of its own: the registry by exact class, the
// dimming layer's place, the question's fallback panel, rows from the pool, the warning.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameSetup.h"
#include "game/ui/ManagerUI.h"
#include "game/ui/PanelDynamicContent.h"
#include "game/ui/PanelQuestion.h"
#include "game/ui/UiRowPool.h"
#include "game/ui/WarningText.h"
#include "game/village/shell/PanelGDPR.h"
#include "game/village/shell/PanelMine.h"
#include "tests/game/GameTestSupport.h"

namespace game {
namespace {

// A panel of rows made from "UI/Row" (rows carry a button).
class PanelRows : public PanelDynamicContent<engine::ui::Button> {};

// The child order matters: BlackScreen is the first child, so its resting sibling index is 0, and
// Licence stands before Other, which lets a test move the dimming layer both forwards and
// backwards. Two objects carry PanelGDPR, so a lookup by class has to choose between them. Rows
// has no panel component here because its class belongs to this test and SetUp adds it. Taps
// address the buttons by these object names.
const char* kInterface = R"({"name":"CanvasInterface","components":[{"type":"RectTransform"},{"type":"Canvas"},{"type":"ManagerUI"},{"type":"SystemInput"}],
  "children":[
    {"name":"BlackScreen","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"Image","color":[0,0,0,0.6]}]},
    {"name":"Licence","components":[{"type":"RectTransform","size":[400,300]},{"type":"Image"},{"type":"PanelGDPR"}]},
    {"name":"Other","components":[{"type":"RectTransform","size":[300,200]},{"type":"Image"},{"type":"PanelGDPR"}]},
    {"name":"Rows","components":[{"type":"RectTransform","size":[300,300]},{"type":"Image"}],
     "children":[{"name":"Content","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"VerticalLayoutGroup"}]}]},
    {"name":"PanelQuestion","components":[{"type":"RectTransform","size":[500,200]},{"type":"Image"},{"type":"PanelQuestion"}],
     "children":[
       {"name":"Question","components":[{"type":"RectTransform"},{"type":"Text"}]},
       {"name":"Yes","components":[{"type":"RectTransform","size":[100,50],"position":[-100,-50]},{"type":"Image"},{"type":"Button"}]},
       {"name":"No","components":[{"type":"RectTransform","size":[100,50],"position":[100,-50]},{"type":"Image"},{"type":"Button"}]}]},
    {"name":"WarningText","components":[{"type":"RectTransform","size":[600,50]},{"type":"WarningText"}],
     "children":[{"name":"Warning","components":[{"type":"RectTransform","anchor":"stretch"},{"type":"Text"}]}]}]})";

class PanelFrameworkTest : public ::testing::Test {
protected:
    // The order counts. Component types are registered before a description naming them is turned
    // into objects, and the row template is written before the engine is given the folder that
    // holds it.
    void SetUp() override {
        registerComponents();
        engine::Screen::setSize(1280, 720);
        dir.write("Objects/UI/Row.json", R"({"components":[{"type":"RectTransform","size":[300,40]},{"type":"Image"},{"type":"Button"}]})");
        eng = gametest::makeEngine({dir.root()});
        // Created before the interface, because the root hides this object as it comes up and one
        // test expects to find it already hidden.
        portraits = &engine::GameObject::create("3DRenderer");
        auto desc = engine::Json::parse(kInterface);
        root = &engine::Templates::fromDescription(desc);
        rows = &root->find("Rows")->addComponent<PanelRows>();
        // The test's own panel class joins the registry after the root was created.
        ManagerUI::mPanels.emplace_back(rows);
        input = std::make_unique<engine::ScriptedInput>();
        // One frame runs before the test body, so each test starts from an interface that has been
        // through an update.
        eng->frame();
    }
    // The input goes first, while the engine it was created under still exists. The plain object
    // pointers in the fixture own nothing and must not be used after this.
    void TearDown() override {
        input.reset();
        eng.reset();
    }
    engine::GameObject* black() { return root->find("BlackScreen"); }
    bool dimmedBehind(const char* name) { return gametest::DimmedBehind(black(), root->find(name)); }

    gametest::TempContent dir;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::ScriptedInput> input;
    engine::GameObject* root = nullptr;
    engine::GameObject* portraits = nullptr;
    PanelRows* rows = nullptr;
};

TEST_F(PanelFrameworkTest, PanelsAreFoundByTheirExactClassOnly) {
    // Licence and Other both carry this class; the lookup returns the one that comes first in the
    // interface.
    EXPECT_EQ(ManagerUI::GetPanel<PanelGDPR>(), root->find("Licence")->getComponent<PanelGDPR>());
    EXPECT_NE(ManagerUI::GetPanel<PanelQuestion>(), nullptr);
    // A general class finds nothing, although panels of more specific classes are registered.
    // PanelMine below is missing for a simpler reason: this interface has none.
    EXPECT_EQ(ManagerUI::GetPanel<Panel>(), nullptr);
    EXPECT_EQ(ManagerUI::GetPanel<PanelMine>(), nullptr);
    // Created panels start hidden; the dimming layer too.
    EXPECT_FALSE(root->find("Licence")->activeSelf());
    EXPECT_FALSE(black()->activeSelf());
}

TEST_F(PanelFrameworkTest, PortraitRendererIsHiddenByTheRootAndSwitchedByThePanels) {
    EXPECT_FALSE(portraits->activeSelf());
    ManagerUI::Set3DRenderer(true);
    EXPECT_TRUE(portraits->activeSelf());
    ManagerUI::Set3DRenderer(false);
    EXPECT_FALSE(portraits->activeSelf());
}

TEST_F(PanelFrameworkTest, APanelSwitchedOffBeforeItWokeOpensOnItsFirstShow) {
    // A card that another panel hides while the interface is built, before its own creation
    // hook has run: the first Show wakes it and it must stay open.
    engine::GameObject& card = engine::GameObject::create("Card", root);
    // Switched off before the panel component is added, so that adding it does not wake the panel.
    // The order of these lines creates the case under test.
    card.setActive(false);
    card.addComponent<engine::ui::RectTransform>();
    auto& panel = card.addComponent<PanelGDPR>();
    panel.ShowSilent();
    EXPECT_TRUE(panel.IsShown());
    // Closing and opening again uses the other form of Show, so both the waking call and an
    // ordinary later one are checked.
    panel.HideSilent();
    panel.Show();
    EXPECT_TRUE(panel.IsShown());
}

TEST_F(PanelFrameworkTest, DimmingLayerMovesBehindEachPanelShownWhicheverSideItComesFrom) {
    auto* licence = root->find("Licence")->getComponent<PanelGDPR>();
    auto* other = root->find("Other")->getComponent<PanelGDPR>();
    licence->Show();
    EXPECT_TRUE(dimmedBehind("Licence"));
    // Other stands after Licence among the children, so the layer moves forwards here and
    // backwards in the next step.
    other->Show();
    EXPECT_TRUE(dimmedBehind("Other"));
    // From behind a later panel back to an earlier one.
    licence->Show();
    EXPECT_TRUE(dimmedBehind("Licence"));
    // The silent form opens the panel without taking the dimming layer from the one that has it.
    other->ShowSilent();
    EXPECT_TRUE(dimmedBehind("Licence"));
    // Hide switches the layer off and puts it back at index 0, although Licence is still open. It
    // does not look for another open panel; a question gets that behaviour from the fallback
    // passed to Set.
    other->Hide();
    EXPECT_FALSE(black()->activeSelf());
    EXPECT_EQ(black()->siblingIndex(), 0);
    EXPECT_TRUE(root->find("Licence")->activeSelf());
}

TEST_F(PanelFrameworkTest, QuestionOverAPanelLeavesThatPanelModalWhenClosed) {
    auto* licence = root->find("Licence")->getComponent<PanelGDPR>();
    auto* q = ManagerUI::GetPanel<PanelQuestion>();
    licence->Show();
    int yes = 0;
    // The arguments are the text, the action for Yes, the action for No and the rectangle of the
    // panel to dim behind once the question closes. The counter is captured by reference, so it
    // must outlive the question's use of the action.
    q->Set("Buy the licence?", [&] { ++yes; }, nullptr, licence->Rect());
    q->Show();
    EXPECT_TRUE(dimmedBehind("PanelQuestion"));
    // Yes only runs its action: the question stays until the action closes it.
    ASSERT_TRUE(input->tap("CanvasInterface/PanelQuestion/Yes"));
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(root->find("PanelQuestion")->activeSelf());
    // No (with no action of its own) closes it, and the licence panel stays dimmed behind.
    ASSERT_TRUE(input->tap("CanvasInterface/PanelQuestion/No"));
    EXPECT_FALSE(root->find("PanelQuestion")->activeSelf());
    EXPECT_TRUE(dimmedBehind("Licence"));
    // A new question replaces the answers of the old one.
    int no = 0;
    // The counter stands at 1, so the new action brings it to 11. If the old action had stayed
    // attached as well, it would end at 12. No has its own action this time.
    q->Set("Again?", [&] { yes += 10; }, [&] { ++no; }, nullptr);
    q->Show();
    ASSERT_TRUE(input->tap("CanvasInterface/PanelQuestion/Yes"));
    ASSERT_TRUE(input->tap("CanvasInterface/PanelQuestion/No"));
    EXPECT_EQ(yes, 11);
    EXPECT_EQ(no, 1);
    // The last Set passed no fallback panel, so closing the question switches the dimming off even
    // though Licence was never hidden.
    q->Hide();
    EXPECT_FALSE(black()->activeSelf());
}

TEST_F(PanelFrameworkTest, LeaveQuestionOverAPanelWithoutCloseControlLeavesItModal) {
    auto* licence = root->find("Licence")->getComponent<PanelGDPR>();
    licence->Show();
    // The test never calls Set here: the back key fills in the question itself, and must pass the
    // open panel as fallback for the last check to hold.
    input->pressBack();  // nothing to close: the key asks to leave
    ASSERT_TRUE(root->find("PanelQuestion")->activeSelf());
    EXPECT_TRUE(dimmedBehind("PanelQuestion"));
    ASSERT_TRUE(input->tap("CanvasInterface/PanelQuestion/No"));
    EXPECT_FALSE(root->find("PanelQuestion")->activeSelf());
    EXPECT_TRUE(dimmedBehind("Licence"));
}

TEST_F(PanelFrameworkTest, QuestionWhoseAskingPanelClosedOnYesLeavesNothingDimmed) {
    auto* licence = root->find("Licence")->getComponent<PanelGDPR>();
    auto* q = ManagerUI::GetPanel<PanelQuestion>();
    licence->Show();
    // The asking panel closes first, so when the question closes its fallback is already hidden.
    // The question must then leave the layer off and not dim behind a panel nobody can see.
    q->Set("Buy the licence?", [licence, q] {
        licence->Hide();
        q->Hide();
    }, nullptr, licence->Rect());
    q->Show();
    ASSERT_TRUE(input->tap("CanvasInterface/PanelQuestion/Yes"));
    EXPECT_FALSE(root->find("Licence")->activeSelf());
    EXPECT_FALSE(black()->activeSelf());
}

// Screen sizes are in pixels, while the panel width is in canvas units. The expected scale is the
// panel's own scale after Show.
struct FitCase {
    const char* name;
    int screenW, screenH;
    float panelW;
    float expectedScale;
};

// At 877.7 units, a 1000 wide panel needs 877.7 / 1000 = 0.8777, while a 600 wide one already fits
// and keeps scale 1. The narrow case comes last on purpose: it uses the same panel, so it also
// proves that an earlier shrink is undone.
const FitCase kFitCases[] = {
    {"landscape: a wide panel as authored", 1280, 720, 1000, 1},
    // 480x700 shows a canvas 480/(700/1280) = 877.7 units wide.
    {"standing: a wide panel shrinks to the width", 480, 700, 1000, 0.8777f},
    {"standing: a narrow panel as authored", 480, 700, 600, 1},
};

TEST_F(PanelFrameworkTest, APanelTooWideForAStandingScreenShrinksUntilItFits) {
    auto* licence = root->find("Licence")->getComponent<PanelGDPR>();
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.name);
        // Screen and panel size are both set before Show, and the scale is read after it.
        engine::Screen::setSize(c.screenW, c.screenH);
        licence->SetSize(c.panelW, 300);
        licence->Show();
        EXPECT_NEAR(licence->Rect()->scale().x, c.expectedScale, 1e-3f);
        // This side is measured in pixels: 877.7 units at 700/1280 pixels per unit come to 480.
        // The small margin allows for float rounding.
        EXPECT_LE(licence->Rect()->screenRect().width, static_cast<float>(c.screenW) + 0.01f);
        licence->Hide();
    }
    // The screen size is static and outlives this test, so the landscape size is put back.
    engine::Screen::setSize(1280, 720);
}

TEST_F(PanelFrameworkTest, RowsComeFromThePoolAndGoBackWhenThePanelIsHidden) {
    engine::ui::RectTransform& content = engine::ui::rectOf(*root->find("Rows/Content"));
    rows->Show();
    for (int i = 0; i < 3; ++i) ASSERT_NE(rows->AddContentItem("UI/Row", content), nullptr);
    EXPECT_EQ(rows->mObjects.size(), 3u);
    // Both lists grow together, one entry per row: the object in one and its button in the other.
    EXPECT_EQ(rows->mContentItem.size(), 3u);
    EXPECT_EQ(rows->mObjects[0]->name(), "Row");
    // Taken before Hide, which empties the list. The pointer stays usable because the row goes
    // idle and is not destroyed.
    engine::GameObject* first = rows->mObjects[0].get();
    rows->Hide();
    EXPECT_TRUE(rows->mObjects.empty());
    EXPECT_TRUE(rows->mContentItem.empty());
    EXPECT_EQ(UiRowPool::IdleCount(), 3u);
    EXPECT_FALSE(first->activeSelf());
    // Shown again it starts empty, and new rows reuse the idle ones.
    rows->Show();
    EXPECT_TRUE(rows->mObjects.empty());
    rows->AddContentItem("UI/Row", content);
    EXPECT_EQ(UiRowPool::IdleCount(), 2u);
    // One row in use and two idle ones still under Content make three. A fourth child would mean
    // that a new row was made although idle ones were waiting.
    EXPECT_EQ(content.gameObject().childCount(), 3u);
    // No template exists under this name, so the caller gets null and must check for it.
    EXPECT_EQ(rows->AddContentItem("UI/Missing", content), nullptr);
}

TEST_F(PanelFrameworkTest, WarningShowsForAMomentAndANewOneStartsOver) {
    auto* w = WarningText::instance.get();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->IsShown());
    WarningText::ShowWarning("You are too close to the enemy to use this ability.");
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(w->_warning->text(), "You are too close to the enemy to use this ability.");
    // At 60 frames a second this is 2 s, so the first warning is still up when the second replaces
    // it.
    eng->frames(120);
    WarningText::ShowWarning("Inventory is full.");
    // 0.2 s fading in, 2 s shown, 0.5 s fading out.
    eng->frames(159);
    EXPECT_TRUE(w->IsShown());  // the second warning's time started with it
    EXPECT_EQ(w->_warning->text(), "Inventory is full.");
    eng->frames(4);
    EXPECT_FALSE(w->IsShown());
}

TEST_F(PanelFrameworkTest, BlockScreenSwallowsEveryPressOverThePanels) {
    auto* q = ManagerUI::GetPanel<PanelQuestion>();
    int yes = 0;
    q->Set("?", [&] { ++yes; }, nullptr, nullptr);
    q->Show();
    // Added as the last child, so it lies over the question panel. Its alpha of 0 makes it
    // invisible but does not stop it from catching presses.
    engine::GameObject& block = engine::GameObject::create("BlockScreen", root);
    engine::ui::rectOf(block).stretchToParent();
    block.addComponent<engine::ui::Image>().setAlpha(0);
    // The interface above has no blocking layer, so the test hands its own to the manager.
    ManagerUI::mBlockScreen = engine::Handle(&block);
    ManagerUI::BlockScreen(true);
    // The tap itself succeeds in both halves, so the counter is what shows whether the press
    // reached the button.
    ASSERT_TRUE(input->tap("CanvasInterface/PanelQuestion/Yes"));
    EXPECT_EQ(yes, 0);
    ManagerUI::BlockScreen(false);
    ASSERT_TRUE(input->tap("CanvasInterface/PanelQuestion/Yes"));
    EXPECT_EQ(yes, 1);
}

}  // namespace
}  // namespace game
