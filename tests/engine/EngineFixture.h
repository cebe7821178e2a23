// A headless engine for one test, with an empty active scene.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>(config());
        engine_->scenes().openEmpty("Test");
    }
    // How the engine is made (a fixture with its own content folder names it here).
    virtual engine::EngineConfig config() const { return {}; }
    void TearDown() override { engine_.reset(); }

    engine::Engine& eng() { return *engine_; }
    engine::GameObject& make(const char* name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::create(name, parent);
    }

    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace enginetest
