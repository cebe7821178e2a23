#include <gtest/gtest.h>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSetup.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/Damage.h"

using namespace engine;
using game::CharacterBar;
using game::Damage;

namespace {

// Stands in for a creature: registers its click handler from its own start, which runs
// before the bar's (the bar sits on a child).
struct Creature : Component {
    int clicks = 0;
    void start() override {
        gameObject().find("Canvas")->getComponent<CharacterBar>()->Set([this] { ++clicks; }, &gameObject());
    }
};

class BarTest : public ::testing::Test {
protected:
    void open(const char* scene) {
        game::registerComponents();
        ComponentTypes::add<Creature>("Creature");
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        engine_->scenes().openEmpty(scene);
    }
    void TearDown() override { engine_.reset(); }

    // A creature made from the shipped bar template.
    CharacterBar& creature(GameObject*& out) {
        out = &Templates::fromDescription(Json::parse(R"({"name": "Goblin",
            "components": [{"type": "Creature"}],
            "children": [{"template": "UI/CharacterCanvas"}]})"));
        return *out->find("Canvas")->getComponent<CharacterBar>();
    }
    std::unique_ptr<Engine> engine_;
};

TEST_F(BarTest, TheBarFindsItsGaugesAndFollowsItsOwnerWithAFixedTilt) {
    open("FightMapForest");
    GameObject* goblin = nullptr;
    CharacterBar& bar = creature(goblin);
    ASSERT_TRUE(bar.mHealth && bar.mMana && bar.mCast && bar._level && bar.mCanvasButton && bar.mFightHolder);
    EXPECT_FLOAT_EQ(bar.mCast->maxValue(), 1.0f);

    engine_->frame();
    EXPECT_FALSE(bar.mCast->gameObject().activeSelf());  // hidden before the first frame
    goblin->transform().setPosition({3, 0, -2});
    engine_->frame();
    EXPECT_EQ(bar.transform().position(), (Vec3{3, 0.8f, -2}));
    EXPECT_NEAR(bar.transform().eulerAngles().x, 45.0f, 1e-3);
    goblin->transform().setEulerAngles({0, 120, 0});  // the creature turns; the bar does not
    engine_->frame();
    EXPECT_NEAR(bar.transform().eulerAngles().y, 0.0f, 1e-3);

    // The health gauge clamps what is put into it.
    bar.mHealth->setMaxValue(140);
    bar.mHealth->setValue(500);
    EXPECT_FLOAT_EQ(bar.mHealth->value(), 140.0f);
    bar.mHealth->setValue(-3);
    EXPECT_FLOAT_EQ(bar.mHealth->value(), 0.0f);
    bar.SetLevel(12);
    EXPECT_EQ(bar._level->text(), "12");

    bar.SetCastingValue(2.0f, 0.5f);
    EXPECT_TRUE(bar.mCast->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(bar.mCast->normalizedValue(), 0.25f);
    bar.SetCastingValue(2.0f, 2.0f);
    EXPECT_FALSE(bar.mCast->gameObject().activeSelf());

    // In a fight the gauges show and the talk button does not.
    bar.SetCanvasVisible(true);
    EXPECT_TRUE(bar.mFightHolder->activeSelf());
    EXPECT_FALSE(bar.mCanvasButton->gameObject().activeSelf());
    bar.SetCanvasVisible(false);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

TEST_F(BarTest, InTheVillageTheButtonRunsTheOwnersHandlerRegisteredBeforeTheBarsFirstFrame) {
    open("City");
    GameObject* dwarf = nullptr;
    CharacterBar& bar = creature(dwarf);
    engine_->frames(2);
    bar.SetCanvasVisible(true);
    EXPECT_TRUE(bar.mCanvasButton->gameObject().activeSelf());
    EXPECT_FALSE(bar.mFightHolder->activeSelf());
    bar.mCanvasButton->click();
    EXPECT_EQ(dwarf->getComponent<Creature>()->clicks, 1);
    // The icon sits below the button's centre.
    EXPECT_EQ(bar.mCanvasButton->gameObject().find("Icon")->getComponent<ui::RectTransform>()->anchoredPosition,
              (Vec2{0, -15}));
}

// Seen through the village camera: nothing shows until the owner shows the bar; then in
// "City" the talk button takes the tap, while in a fight the gauges let taps through to
// the creatures under them.
struct SceneCase {
    const char* scene;
    bool buttonShown;
    bool takesTouches;
    int clicksAfterTap;
};

TEST_F(BarTest, TheBarIsSeenAndTouchedThroughTheCameraOnlyAsItsSceneAllows) {
    for (const SceneCase& c : {SceneCase{"City", true, true, 1}, SceneCase{"FightMapIceMap", false, false, 0}}) {
        SCOPED_TRACE(c.scene);
        open(c.scene);
        GameObject& cam = GameObject::create("Main Camera");
        cam.transform().setPosition({0, 5, -5});
        cam.transform().setEulerAngles({45, 0, 0});
        cam.addComponent<Camera>().orthographicSize = 6;
        GameObject* dwarf = nullptr;
        CharacterBar& bar = creature(dwarf);
        dwarf->transform().setPosition({-2, 0, 1});
        ui::UiSystem& ui = ui::UiSystem::get();
        engine_->frames(2);
        EXPECT_EQ(ui.rebuildDrawList().size(), 0u) << "hidden until shown";

        bar.SetCanvasVisible(true);
        engine_->frame();
        EXPECT_GT(ui.rebuildDrawList().size(), 0u);
        EXPECT_EQ(bar.mCanvasButton->gameObject().activeSelf(), c.buttonShown);
        ui::RectTransform& shown = *(c.buttonShown ? bar.mCanvasButton->gameObject() : *bar.mFightHolder).getComponent<ui::RectTransform>();
        const Vec2 at = shown.screenCentre();
        // Above the creature's feet on the screen.
        const Vec3 feet = Camera::main()->worldToScreenPoint(dwarf->transform().position());
        EXPECT_NEAR(at.x, feet.x, 1.0f);
        EXPECT_GT(at.y, feet.y + 20);
        EXPECT_EQ(ui.isOver(at), c.takesTouches);
        ScriptedInput input;
        input.tap(at);
        EXPECT_EQ(dwarf->getComponent<Creature>()->clicks, c.clicksAfterTap);
    }
}

TEST_F(BarTest, ACriticalNumberSwellsAndShrinksWhileItRises) {
    open("FightMapDesert");
    GameObject& victim = GameObject::create("Goblin");
    victim.transform().setPosition({2, 0, 5});
    // Where the hit puts it: at the victim, a hundredth of a unit per canvas unit.
    GameObject* fx = Templates::instantiate("UI/CanvasDamage", {2, 0, 5}, Quat{});
    ASSERT_NE(fx, nullptr);
    fx->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    Damage& d = *fx->getComponent<Damage>();
    ui::Text& text = *d.mDamage;
    ui::RectTransform& rect = *text.getComponent<ui::RectTransform>();
    const ui::Canvas& canvas = *fx->getComponent<ui::Canvas>();
    ASSERT_TRUE(canvas.isWorldSpace());
    const auto height = [&] { return rect.anchoredPosition.y; };

    rect.anchoredPosition = {40, 90};  // left over from an earlier use
    d.Set(14, &victim, true);
    EXPECT_EQ(text.text(), "-14");
    // A victim without a bar of its own: the start stands where a bar would be (0.8 up), and
    // 0.7 above it.
    const Vec3 start = Vec3{2, 1.5f, 5};
    EXPECT_NEAR((canvas.canvasToWorld(rect.anchoredPosition) - start).length(), 0, 1e-4) << "starts above the victim";
    engine_->frames(12);  // 0.2 s
    EXPECT_NEAR(text.transform().localScale().x, 3.0f, 1e-3);
    engine_->frames(18);  // 0.5 s
    EXPECT_NEAR(text.transform().localScale().x, 1.0f, 1e-3);
    EXPECT_GT(height(), 30.0f);
    EXPECT_LT(height(), 130.0f);
    engine_->frames(30);  // 1 s
    EXPECT_NEAR(height(), 130.0f, 1e-3);
    EXPECT_NEAR((canvas.canvasToWorld(rect.anchoredPosition) - start).length(), 1.3f, 1e-4) << "1.3 units higher";

    // Replayed from its start, without growing this time.
    d.SetImmune("Resistance", &victim);
    EXPECT_EQ(text.text(), "Resistance");
    engine_->frames(1);
    EXPECT_LT(height(), 20.0f);
    engine_->frames(12);
    EXPECT_NEAR(text.transform().localScale().x, 1.0f, 1e-6);
    engine_->frames(47);
    EXPECT_NEAR(height(), 130.0f, 1e-3);
}

TEST(DamageText, AmountsAreWrittenWithoutTrailingDecimals) {
    EXPECT_EQ(Damage::format(12), "-12");
    EXPECT_EQ(Damage::format(12.5f), "-12.5");
    EXPECT_EQ(Damage::format(0), "-0");
}

}  // namespace
