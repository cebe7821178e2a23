// The real village of a new game whose lesson is not done, headless, with the save component
// and the lesson object of a first start: the data folder holds only Tutorial.json
// ({"IsActive":true}). Helpers tap where the lesson's arrows point, press its OK, and list the
// controls a player can use now.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/interaction/ScriptedInput.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Aes.h"
#include "engine/storage/Analytics.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TextFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameSetup.h"
#include "game/core/GameEventManager.h"
#include "game/core/TutorialFlags.h"
#include "game/core/text/Language.h"
#include "game/player/goods/Goods.h"
#include "game/services/Audio.h"
#include "game/startup/City.h"
#include "game/tutorial/Tutorial.h"
#include "tests/engine/TempFolder.h"
#include "tests/game/SaveTestSupport.h"

namespace lessontest {

class LessonTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::registerComponents();
        game::City::SpecialTemplatesActive = false;  // this village makes the run's objects
        game::GameEventManager::Reset();
        savetest::ResetRecords();
        ForgetHeroes();  // recruited by the test before
        previousData = engine::DataFolder::data();
        engine::DataFolder::setData(data.path());
        engine::DataFolder::setConfig(config.path());  // the world map's view is kept there
        writeSave("Tutorial.json", R"({"IsActive":true})");
        beforeStart();
        game::Goods::Instance().Reset();
        auto sink = std::make_unique<engine::MemoryAnalyticsSink>();
        analytics = sink.get();
        engine::Analytics::setSink(std::move(sink));
        eng = std::make_unique<engine::Engine>();
        engine::Screen::setSize(screenWidth, screenHeight);  // a new engine starts on the reference screen
        input = std::make_unique<engine::ScriptedInput>();
        eng->scenes().loadNow("City");
        eng->frames(65);  // the opening fade
    }
    void TearDown() override {
        input.reset();
        eng.reset();
        engine::Analytics::setSink(nullptr);
        game::GameEventManager::Reset();
        savetest::ResetRecords();
        ForgetHeroes();
        game::City::SpecialTemplatesActive = false;
        game::Audio::SetEnabled(true);
        game::Language::Set(game::Language::Type::EN);
        engine::DataFolder::setData(previousData);
        engine::DataFolder::setConfig({});
        engine::Screen::setSize(1280, 720);
    }

    int screenWidth = 1280, screenHeight = 720;

    // The hero tables keep their heroes once filled; the village fills them again.
    static void ForgetHeroes() {
        game::Hero::HeroesList.clear();
        game::Skills::mList.clear();
        game::HeroData::mData.clear();
        game::SkillData::mData.clear();
    }

    // Runs before the village is loaded: more save files.
    virtual void beforeStart() {}

    void writeSave(const std::string& name, const std::string& json) const {
        engine::writeTextFile(data.path() / name, engine::AES::Encrypt(std::string_view(json)), engine::kPrivateFileMode);
    }

    engine::GameObject* find(const std::string& path) { return eng->scenes().find(path); }
    engine::GameObject* ui(const std::string& path) { return find("CanvasInterface/" + path); }
    bool shown(const std::string& path) {
        engine::GameObject* o = ui(path);
        return o && o->activeInHierarchy();
    }
    std::string text() {
        engine::GameObject* o = ui("PanelTutorial/Window/Info");
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : std::string();
    }
    std::string say(game::TranslateState key) { return game::Language::GetString(key); }

    // The path of every control shown and usable now, from its scene root.
    std::vector<std::string> usable() {
        std::vector<std::string> paths;
        std::vector<engine::ui::Selectable*> controls;
        engine::Scene& scene = eng->scenes().active();
        for (std::size_t i = 0; i < scene.rootCount(); ++i) scene.root(i).getComponentsInChildren(controls, false);
        for (engine::ui::Selectable* c : controls)
            if (c->isInteractable() && (dynamic_cast<engine::ui::Button*>(c) || dynamic_cast<engine::ui::Toggle*>(c)))
                paths.push_back(c->gameObject().path());
        return paths;
    }
    bool isUsable(const std::string& path) {
        engine::GameObject* o = ui(path);
        auto* b = o ? o->getComponent<engine::ui::Selectable>() : nullptr;
        return b && o->activeInHierarchy() && b->isInteractable();
    }

    void frames(int n) { eng->frames(n); }
    void seconds(float s) { eng->frames(static_cast<int>(s * 60)); }
    // Steps frames until `done` holds, at most `limit` seconds; whether it held.
    bool until(const std::function<bool()>& done, float limit = 30) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            eng->frame();
        }
        return done();
    }
    bool tapArrow() { return input->tap("CanvasInterface/PanelTutorial/Arrow/Tip"); }
    bool tapWorldArrow() { return input->tap("Tutorial/ArrowWorld"); }
    // OK, once the window has popped in.
    void ok() {
        frames(15);
        input->tap("CanvasInterface/PanelTutorial/Window/Ok");
        frames(2);
    }
    // The flat arrow's tip on the screen, when the arrow is shown.
    std::optional<engine::Vec2> arrowTip() {
        engine::GameObject* tip = ui("PanelTutorial/Arrow/Tip");
        if (!tip || !tip->activeInHierarchy()) return std::nullopt;
        return tip->getComponent<engine::ui::RectTransform>()->screenCentre();
    }
    static bool onScreen(engine::Vec2 p) {
        return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::width()) &&
               p.y <= static_cast<float>(engine::Screen::height());
    }
    bool worldArrowShown() {
        engine::GameObject* arrow = find("Tutorial/ArrowWorld");
        return arrow && arrow->activeInHierarchy();
    }

    // One move of a player who follows the lesson: OK when it is usable; else where the flat
    // arrow points (a tap, or, when the arrow moves, a drag from where it starts to where it
    // ends); else where the 3D arrow points; else nothing. Then lets a third of a second pass.
    void followLesson() {
        if (auto tip = arrowTip(); tip && !onScreen(*tip)) ADD_FAILURE() << "the arrow points off the screen: " << describe();
        if (worldArrowShown()) {
            const engine::Camera* camera = engine::Camera::main();
            const engine::Vec3 at = camera->worldToScreenPoint(find("Tutorial/ArrowWorld")->transform().position());
            if (!onScreen({at.x, at.y})) ADD_FAILURE() << "the 3D arrow points off the screen: " << describe();
        }
        if (isUsable("PanelTutorial/Window/Ok")) {
            ok();
        } else if (auto tip = arrowTip()) {
            // Watched for one round of its movement: a still arrow stays put.
            std::vector<engine::Vec2> seen;
            for (int i = 0; i < 200 && arrowTip(); ++i) {
                seen.push_back(*arrowTip());
                if (!onScreen(seen.back())) ADD_FAILURE() << "the arrow goes off the screen: " << describe();
                eng->frame();
            }
            std::size_t jump = 0;
            float farthest = 0;
            for (std::size_t i = 1; i < seen.size(); ++i)
                if (const float d = (seen[i] - seen[i - 1]).length(); d > farthest) farthest = d, jump = i;
            if (farthest < 30 || seen.size() < 2) {
                input->tap(seen.empty() ? *tip : seen.back());
            } else {
                const engine::Vec2 from = seen[jump];
                const engine::Vec2 to = seen[jump - 1];
                input->press(from);
                frames(2);
                for (int i = 1; i <= 12; ++i) {
                    input->moveTo(from + (to - from) * (static_cast<float>(i) / 12));
                    frames(1);
                }
                input->release();
                frames(2);
            }
        } else if (worldArrowShown()) {
            input->tap("Tutorial/ArrowWorld");
        }
        frames(20);
    }
    // Follows the lesson until `reached` holds, at most `limit` seconds of game time; whether
    // it held.
    bool followUntil(const std::function<bool()>& reached, float limit = 300) {
        const std::int64_t until = engine::Time::frameCount() + static_cast<std::int64_t>(limit * 60);
        while (!reached() && engine::Time::frameCount() < until) followLesson();
        return reached();
    }
    bool saying(game::TranslateState key) { return shown("PanelTutorial/Window") && text() == say(key); }

    // Follows the lesson until it is done, at most `limit` seconds of game time; whether it
    // was done.
    bool followToTheEnd(float limit) {
        const std::int64_t until = engine::Time::frameCount() + static_cast<std::int64_t>(limit * 60);
        while (game::Tutorial::Current.alive() && engine::Time::frameCount() < until) followLesson();
        return !game::Tutorial::Current.alive() && !game::TutorialFlags::Instance().IsActive;
    }

    // Where the lesson stands, for a failure's message: its step, its text, where the arrows
    // point and what can be used.
    std::string describe() {
        std::string d = std::string("step ") + step() + ", window " +
                        (shown("PanelTutorial/Window") ? std::string("\"") + text() + "\"" : std::string("hidden"));
        if (auto tip = arrowTip()) d += ", arrow at " + std::to_string(tip->x) + "," + std::to_string(tip->y);
        if (worldArrowShown()) d += ", 3D arrow shown";
        d += ", usable:";
        for (const std::string& path : usable()) d += " " + path;
        return d;
    }

    // The step whose analytics event was sent last.
    std::string step() const { return analytics->events().empty() ? std::string() : analytics->events().back(); }

    testing_support::TempFolder data, config;
    std::filesystem::path previousData;
    engine::MemoryAnalyticsSink* analytics = nullptr;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::ScriptedInput> input;
};

}  // namespace lessontest
