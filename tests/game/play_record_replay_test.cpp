// A recording of free-hand input in the real village replays to the same village: the
// camera dragged and zoomed to the same spot, the same panels open, the same language.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/interaction/InputRecorder.h"
#include "engine/interaction/PlayScript.h"
#include "engine/interaction/ScriptPlayer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/GameSetup.h"
#include "game/core/GameEventManager.h"
#include "game/core/text/Language.h"
#include "game/heroes/Team.h"
#include "game/player/Player.h"
#include "game/services/Audio.h"
#include "game/services/CameraController.h"
#include "engine/storage/DataFolder.h"
#include "tests/engine/TempFolder.h"
#include "tests/support/LessonOver.h"

namespace gametest {
namespace {

// Everything a player could tell apart at the end of a run.
std::string villageState(engine::Engine& eng) {
    std::ostringstream out;
    const engine::GameObject* camera = eng.scenes().find("Main Camera");
    const engine::Vec3 p = camera->transform().position();
    out << "camera " << p.x << ' ' << p.y << ' ' << p.z << " size " << camera->getComponent<engine::Camera>()->orthographicSize
        << '\n';
    out << "language " << static_cast<int>(game::Player::Instance().LanguageType) << '\n';
    const engine::GameObject* ui = eng.scenes().find("CanvasInterface");
    for (std::size_t i = 0; i < ui->childCount(); ++i)
        out << ui->child(i)->name() << (ui->child(i)->activeSelf() ? " shown" : " hidden") << '\n';
    return out.str();
}

class PlayRecordReplayTest : public ::testing::Test {
protected:
    // The village after its opening fade, from a new game.
    void openVillage() {
        eng.reset();
        game::registerComponents();
        engine::Screen::setSize(1280, 720);
        engine::Random::seed(7);
        game::GameEventManager::Reset();
        game::Player::Instance() = game::Player{};
        game::Language::Set(game::Language::Type::EN);
        game::Team::Instance().ActiveHero = game::HeroType::None;
        game::CameraController::mTarget.reset();
        testing_support::StartWithTheLessonOver(engine::DataFolder::data());
        eng = std::make_unique<engine::Engine>();
        eng->scenes().loadNow("City");
        game::GameEventManager::Dispatch(game::GameEventManager::Event::DataLoaded);
        eng->frames(65);
    }
    void TearDown() override {
        eng.reset();
        game::GameEventManager::Reset();
        game::Player::Instance() = game::Player{};
        game::Audio::SetEnabled(true);
    }
    engine::Vec2 centreOf(const char* path) {
        engine::ui::UiSystem::get().layout();
        return engine::ui::rectOf(*eng->scenes().find(path)).screenCentre();
    }

    std::unique_ptr<engine::Engine> eng;
    testing_support::TempFolder folder;
};

TEST_F(PlayRecordReplayTest, AFreeHandRunReplaysToTheSameVillage) {
    const auto file = folder.path() / "run.play";
    openVillage();
    const std::string start = villageState(*eng);
    std::string recorded;
    {
        engine::script::InputRecorder recorder(file, {"# seed: 7"});
        auto& input = engine::InputSystem::get();
        // A wavering drag across the village that pauses, then eases out.
        input.pointerDown({700, 300});
        eng->frame();
        for (int i = 1; i <= 25; ++i) {
            input.pointerMove({700.0f - 13.0f * static_cast<float>(i), 300.0f + static_cast<float>((i * 7) % 5) + 2.5f * static_cast<float>(i)});
            eng->frames(i % 4 == 0 ? 2 : 1);
        }
        input.pointerUp({375, 372});
        eng->frames(40);
        // The wheel twice, apart, over another spot.
        input.pointerMove({300, 500});
        input.wheel(1);
        eng->frames(3);
        input.wheel(1);
        eng->frames(30);
        // The options, held a few frames, then German from the language panel.
        input.pointerDown(centreOf("CanvasInterface/PanelTop/Options"));
        eng->frames(4);
        input.pointerUp(centreOf("CanvasInterface/PanelTop/Options"));
        eng->frames(9);
        input.pointerDown(centreOf("CanvasInterface/PanelOptions/Language"));
        input.pointerUp(centreOf("CanvasInterface/PanelOptions/Language"));  // inside one frame
        eng->frames(2);
        input.pointerDown(centreOf("CanvasInterface/PanelSelectLanguage/Content/DE"));
        eng->frame();
        input.pointerUp(centreOf("CanvasInterface/PanelSelectLanguage/Content/DE"));
        eng->frames(5);
        // The back key asks to leave; the answer is no.
        input.backKey();
        eng->frames(3);
        input.pointerDown(centreOf("CanvasInterface/PanelQuestion/No"));
        eng->frames(2);
        input.pointerUp(centreOf("CanvasInterface/PanelQuestion/No"));
        eng->frames(20);
        recorder.finish();
        recorded = villageState(*eng);
    }
    ASSERT_NE(recorded, start);  // the run changed what a player sees
    ASSERT_EQ(game::Player::Instance().LanguageType, game::Language::Type::DE);

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    engine::script::Script script;
    std::string error;
    ASSERT_TRUE(engine::script::parse(text.str(), "run.play", script, error)) << error;

    openVillage();
    ASSERT_EQ(villageState(*eng), start);
    engine::script::ScriptPlayer player(std::move(script));
    for (int i = 0; i < 2000 && player.running(); ++i) eng->frame();
    ASSERT_FALSE(player.failed()) << player.failure();
    EXPECT_EQ(villageState(*eng), recorded) << text.str();
}

}  // namespace
}  // namespace gametest
