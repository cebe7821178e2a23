// A headless engine whose only resource root is a fresh temporary folder, so a test can
// write the few content files it needs (clips, controllers, graphs, scenes).
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace enginetest {

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::registerEngineComponents();
        engine::EngineConfig config;
        config.resourceRoots = {root_.path()};
        engine_ = std::make_unique<engine::Engine>(config);
        engine_->scenes().openEmpty("Test");
    }
    void TearDown() override { engine_.reset(); }

    // Writes `text` to <root>/<path>.json (folders made as needed).
    void write(const std::string& path, const std::string& text) { root_.write(path + ".json", text); }

    engine::Engine& eng() { return *engine_; }
    engine::GameObject& make(const char* name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::create(name, parent);
    }

    testing_support::TempFolder root_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace enginetest
