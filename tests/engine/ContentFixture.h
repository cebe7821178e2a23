// A headless engine whose only resource root is a fresh temporary folder, so a test can
// write the few content files it needs (clips, controllers, graphs, scenes).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/EngineSetup.h"

namespace enginetest {

class ContentTest : public EngineTest {
protected:
    void SetUp() override {
        engine::registerEngineComponents();
        EngineTest::SetUp();
    }
    engine::EngineConfig config() const override {
        engine::EngineConfig config;
        config.resourceRoots = {root_.path()};
        return config;
    }

    // Writes `text` to <root>/<path>.json (folders made as needed).
    void write(const std::string& path, const std::string& text) { root_.write(path + ".json", text); }

    testing_support::TempFolder root_;
};

}  // namespace enginetest
