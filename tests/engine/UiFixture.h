// A headless engine with the interface's component types registered and a helper that
// builds an interface tree from a JSON description.
#pragma once

#include "EngineFixture.h"
#include "engine/EngineSetup.h"
#include "engine/core/Templates.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace enginetest {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        engine::Screen::setSize(1280, 720);
        engine::registerEngineComponents();
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Screen::setSize(1280, 720);
    }
    // A root canvas object named "Canvas" with the described children.
    engine::GameObject& canvas(const char* childrenJson) {
        engine::Json d = engine::Json::parse(std::string(R"({"name":"Canvas","components":[{"type":"Canvas"},{"type":"RectTransform"}],"children":)") +
                                             childrenJson + "}");
        return engine::Templates::fromDescription(d);
    }
    engine::ui::UiRect screenRectOf(const char* path) {
        engine::GameObject* o = eng().scenes().find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        engine::ui::UiSystem::get().layout();
        return engine::ui::rectOf(*o).screenRect();
    }
};

}  // namespace enginetest
