// The whole lesson followed by its arrows, as a new player who does what they show: every
// step is reached in order, on the landscape screen and on a standing and a small one, and the
// save that follows the lesson's end holds the village, the hero and the hunt.
#include "tests/game/LessonFixture.h"

namespace lessontest {
namespace {

const std::vector<std::string> kSteps{"StartTutorial", "ShowFarm", "PanelFarmBuy", "PanelInventory", "FarmUse",
                                      "SellItem", "AlchemyTutorial", "PanelAlchemy", "Crafting", "CharacterRecruit",
                                      "LoadWorld", "World", "Fight"};

struct ScreenCase {
    const char* name;
    int width, height;
};

class LessonWalkTest : public LessonTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void beforeStart() override {
        screenWidth = GetParam().width;
        screenHeight = GetParam().height;
    }
};

TEST_P(LessonWalkTest, ThePlayerWhoFollowsTheArrowsFinishesTheLesson) {
    EXPECT_TRUE(followToTheEnd(600)) << describe();
    EXPECT_EQ(analytics->events(), kSteps);
}

INSTANTIATE_TEST_SUITE_P(Screens, LessonWalkTest,
                         ::testing::Values(ScreenCase{"landscape", 1280, 720}, ScreenCase{"standing", 720, 1280},
                                           ScreenCase{"small", 800, 480}),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
}  // namespace lessontest
