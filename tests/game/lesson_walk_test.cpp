#include "tests/game/LessonFixture.h"

#include "game/village/farm/Farm.h"
#include "game/player/Player.h"

namespace lessontest {
namespace {

using game::TranslateState;

void dump(const char* tag, const std::vector<std::string>& v) {
    for (auto& p : v) printf("%s %s\n", tag, p.c_str());
}

TEST_F(LessonTest, Debug) {
    EXPECT_TRUE(input->tap("CanvasInterface/PanelGDPR/Close"));
    frames(10);
    EXPECT_TRUE(input->tap("CanvasInterface/PanelSelectLanguage/Close"));
    for (int i = 0; i < 4; ++i) ok();
    seconds(2.2f);
    ok(); ok();
    seconds(2);
    EXPECT_TRUE(tapWorldArrow());
    seconds(2);
    EXPECT_TRUE(tapArrow()); frames(30);
    for (int i = 0; i < 5; ++i) { EXPECT_TRUE(tapArrow()); frames(30); }
    EXPECT_TRUE(tapArrow()); frames(30);  // slot
    EXPECT_TRUE(tapArrow()); frames(30);  // use
    dump("plant", usable());
    EXPECT_TRUE(tapWorldArrow()); frames(30);
    EXPECT_EQ(step(), "FarmUse");
    EXPECT_TRUE(until([] { return game::Farm::mSelectedSeeds == nullptr; }, 5));
    seconds(6);
    EXPECT_TRUE(tapWorldArrow()); frames(30);
    EXPECT_EQ(step(), "SellItem");
    seconds(2);
    dump("sell", usable());
    EXPECT_TRUE(tapWorldArrow()); seconds(2);
    EXPECT_TRUE(tapArrow()); frames(30);  // yes
    EXPECT_TRUE(tapArrow()); frames(30);  // sell tab
    dump("selltab", usable());
    input->drag(input->position(), input->position(), 1);
    EXPECT_TRUE(input->press("CanvasInterface/PanelInventory/Items/#0"));
    frames(2);
    auto* to = ui("PanelBuy/SellTab/ScrollView/SellViewport")->getComponent<engine::ui::RectTransform>();
    input->moveTo(to->screenCentre()); frames(10); input->release(); frames(10);
    dump("sold?", usable());
    EXPECT_TRUE(tapArrow()); frames(30);  // sell
    EXPECT_TRUE(tapArrow()); frames(30);  // yes
    printf("gold %d\n", game::Player::Instance().Gold);
    ok();
    EXPECT_EQ(step(), "AlchemyTutorial");
    seconds(1.2f);
    ok(); ok();
    dump("alch", usable());
    EXPECT_TRUE(tapWorldArrow()); seconds(2);
    EXPECT_TRUE(tapArrow()); frames(30);  // yes
    dump("shop", usable());
    EXPECT_TRUE(tapArrow()); frames(30);  // row
    EXPECT_TRUE(tapArrow()); frames(30);  // buy
    EXPECT_TRUE(tapArrow()); frames(30);  // yes
    dump("cauldron", usable());
    EXPECT_TRUE(tapWorldArrow()); frames(30);
    EXPECT_EQ(step(), "PanelAlchemy");
    dump("recipe", usable());
    auto dragTo = [&](const std::string& from, const std::string& target) {
        EXPECT_TRUE(input->press("CanvasInterface/" + from));
        frames(2);
        auto* r = ui(target)->getComponent<engine::ui::RectTransform>();
        input->moveTo(r->screenCentre()); frames(10); input->release(); frames(10);
    };
    dragTo("PanelInventory/Items/#0", "PanelAlchemy/Recipe");
    ok();
    seconds(2.2f);
    dump("ingredients", usable());
    dragTo("PanelInventory/Items/#0", "PanelAlchemy/Slots/Slot0");
    dragTo("PanelInventory/Items/#0", "PanelAlchemy/Slots/Slot1");
    dragTo("PanelInventory/Items/#0", "PanelAlchemy/Slots/Slot2");
    dragTo("PanelInventory/Items/#1", "PanelAlchemy/Slots/Slot3");
    frames(5);
    dump("cook", usable());
    EXPECT_TRUE(tapArrow()); seconds(3.5f);
    dump("info", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    EXPECT_EQ(step(), "Crafting");
    ok();
    EXPECT_EQ(step(), "CharacterRecruit");
    ok();
    dump("recruit", usable());
    for (int i = 0; i < 4; ++i) { EXPECT_TRUE(tapArrow()); frames(30); dump("r", usable()); }
    ok();
    EXPECT_TRUE(tapArrow()); frames(30);
    dump("active", usable());
    ok();
    EXPECT_TRUE(tapWorldArrow()); frames(60);
    dump("choose", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    dump("skills", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    dump("equip?", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    dump("equipment", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    EXPECT_EQ(step(), "LoadWorld");
    ok();
    dump("world", usable());
    EXPECT_TRUE(tapArrow());
    EXPECT_TRUE(until([&] { return eng->scenes().active().name() == "World"; }, 5));
    EXPECT_EQ(step(), "World");
    seconds(1.5f);
    ok();
    seconds(6);
    ok();
    dump("mode", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    dump("marker", usable());
    EXPECT_TRUE(tapWorldArrow()); frames(30);
    dump("settings", usable());
    ok(); ok();
    dump("fight", usable());
    EXPECT_TRUE(tapArrow());
    EXPECT_TRUE(until([&] { return eng->scenes().active().name().find("FightMap") == 0; }, 5));
    EXPECT_EQ(step(), "Fight");
    EXPECT_TRUE(until([&] { return shown("PanelTutorial/Window"); }, 30));
    dump("coming", usable());
    ok();
    dump("skill", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    EXPECT_TRUE(until([&] { return shown("PanelTutorial/Window"); }, 60));
    dump("wounded", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    dump("inventory", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    dump("potioncard", usable());
    EXPECT_TRUE(tapArrow()); frames(30);
    EXPECT_TRUE(until([&] { return shown("PanelTutorial/Window"); }, 120));
    dump("loot", usable());
    ok();
    frames(5);
    EXPECT_FALSE(game::TutorialFlags::Instance().IsActive);
    dump("end", usable());
}

}  // namespace
}  // namespace lessontest
