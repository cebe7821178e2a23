#include <string>
#include <vector>

#include "EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

TEST_F(EngineTest, HookMayRemoveItselfAndAddHooksWhileHooksRun) {
    std::vector<std::string> log;
    int self = 0;
    const std::string name = "a one-shot hook whose name is long enough to live on the heap";
    self = eng().addHook(FramePhase::Tweens, [this, &log, &self, name] {
        eng().removeHook(self);
        for (int i = 0; i < 8; ++i) eng().addHook(FramePhase::Tweens, [&log] { log.push_back("added"); });
        log.push_back(name);  // the running hook and its captures are still alive
    });
    eng().frame();
    EXPECT_EQ(log, std::vector<std::string>{name});  // hooks added meanwhile wait for the next frame
    eng().frame();
    EXPECT_EQ(log.size(), 9u);
}

}  // namespace
