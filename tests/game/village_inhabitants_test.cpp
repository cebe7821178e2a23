// The inhabitants of the real village: each trader's talk button opens his speech box
// (greeting heard, question typed, camera on him, main menu aside), Yes opens exactly his
// offer list and No puts everything back; the walker goes round his four points; and the
// village moves while nobody touches it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Content.h"
#include "game/services/CameraController.h"
#include "game/services/GameInput.h"
#include "game/village/inhabitants/FriendlyNPC.h"
#include "game/village/inhabitants/PanelDialogue.h"
#include "game/village/inhabitants/TeamHandler.h"
#include "game/village/shell/PanelMain.h"
#include "game/village/shop/PanelBuy.h"
#include "tests/game/CityInterfaceFixture.h"

namespace {

using game::Content;
using game::ItemData;

// Talks to the dwarfs of a running village through simulated taps and checks how panels, camera
// and sound answer. A conversation runs from talkTo, which opens the dialogue, through
// waitForQuestion, which runs frames until the typing is over, to a tap on Yes or No. The shop's
// rows are then compared with the lists in Content. The tests of movement instead note a position,
// rotation or scale, let frames pass and compare.
class VillageInhabitants : public gametest::CityInterfaceTest {
protected:
    engine::GameObject* dwarf(const std::string& name) { return eng->scenes().find("Inhabitants/" + name); }
    game::PanelDialogue* dialogue() { return game::ManagerUI::GetPanel<game::PanelDialogue>(); }
    game::PanelBuy* shop() { return game::ManagerUI::GetPanel<game::PanelBuy>(); }
    bool talkTo(const std::string& name) { return input->tap("Inhabitants/" + name + "/Canvas/Button"); }
    // Lets the question be typed out and the answer buttons take touches.
    void waitForQuestion() {
        // Gives up after 600 frames, ten seconds, so a question that never finishes fails in the
        // checks that follow instead of hanging the test.
        for (int i = 0; i < 600 && dialogue()->IsTyping(); ++i) eng->frames(1);
    }
    int greetings() {
        // With another audio backend the count stays 0 before and after, so the test that expects
        // one more greeting fails rather than passing unheard. The three clips are added up
        // because a greeting may be any of them.
        auto* b = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioBackend::current());
        return b ? b->count("Audio/dwarf_city_1") + b->count("Audio/dwarf_city_2") + b->count("Audio/dwarf_city_hey") : 0;
    }
    std::vector<const ItemData*> offersShown() {
        std::vector<const ItemData*> out;
        for (auto& h : shop()->mContentItem)
            if (game::BuyItem* row = h.get(); row && row->gameObject().activeInHierarchy()) out.push_back(row->Data);
        return out;
    }
};

struct Trader {
    const char* name;
    game::TranslateState question;
    // Points at the list in Content itself, so the expected offers follow the game's data and no
    // copy has to be kept up here.
    const std::vector<const ItemData*>* offers;
};

TEST_F(VillageInhabitants, EachTraderGreetsAsksAndOpensExactlyHisOwnList) {
    const Trader traders[] = {
        {"Character1", game::TranslateState::DialogueGrim, &Content::ShopItems},
        {"Character2", game::TranslateState::DialogueAlchemist, &Content::ShopAlchemy},
        {"Character3", game::TranslateState::DialogueFarmer, &Content::ShopFarming},
        {"Character6", game::TranslateState::DialogueCrafting, &Content::ShopCrafting},
    };
    // All four traders are visited in the same village without a rebuild, so each pass also shows
    // that the one before left no rows, camera target or hidden button behind.
    for (const Trader& t : traders) {
        SCOPED_TRACE(t.name);
        ASSERT_FALSE(t.offers->empty());
        const int heardBefore = greetings();
        ASSERT_TRUE(talkTo(t.name));
        ASSERT_TRUE(dialogue()->IsShown());
        // Exactly one more, so a greeting played twice fails as well.
        EXPECT_EQ(greetings(), heardBefore + 1);
        EXPECT_EQ(game::CameraController::mTarget.get(), dwarf(t.name));
        EXPECT_FALSE(shown("PanelMain"));
        EXPECT_TRUE(game::ManagerUI::IsScreenBlocked()) << "no touch goes through while he speaks";
        waitForQuestion();
        EXPECT_EQ(textOf("PanelDialogue/Info"), game::Language::GetString(t.question));
        EXPECT_FALSE(game::ManagerUI::IsScreenBlocked());
        EXPECT_FALSE(dwarf(t.name)->find("Canvas")->activeSelf()) << "his button hides while he speaks";
        EXPECT_TRUE(dwarf(t.name)->find("Selection")->activeSelf());

        ASSERT_TRUE(tap("PanelDialogue/Yes"));
        EXPECT_FALSE(dialogue()->IsShown());
        ASSERT_TRUE(shop()->IsShown());
        EXPECT_TRUE(shop()->BuyTabShown());
        // Compares pointers to the item records, in order, so an equal-looking copy of an item
        // would not pass.
        EXPECT_EQ(offersShown(), *t.offers);
        // The n-th offer is the n-th child (rows of an earlier shop wait behind them), and it
        // shows its goods' icon and price although the list was filled while the shop was
        // still closed.
        engine::GameObject* content = find("PanelBuy/BuyTab/ScrollView/Viewport/Content");
        for (std::size_t k = 0; k < t.offers->size(); ++k) {
            engine::GameObject* row = content->child(k);
            ASSERT_TRUE(row->activeSelf());
            EXPECT_EQ(row->getComponent<game::BuyItem>()->Data, (*t.offers)[k]);
            EXPECT_EQ(row->find("Price/Count")->getComponent<engine::ui::Text>()->text(),
                      std::to_string((*t.offers)[k]->PriceGold));
            EXPECT_NE(row->find("Icon")->getComponent<engine::ui::Image>()->sprite(), nullptr);
        }
        // The menu, camera and button come back as soon as Yes is tapped, while the shop is still
        // open.
        EXPECT_TRUE(shown("PanelMain"));
        EXPECT_EQ(game::CameraController::mTarget.get(), nullptr);
        EXPECT_TRUE(dwarf(t.name)->find("Canvas")->activeSelf());
        EXPECT_FALSE(dwarf(t.name)->find("Selection")->activeSelf());
        // Closed before the next trader, whose button has to be reachable again.
        ASSERT_TRUE(tap("PanelBuy/ButtonClose"));
        EXPECT_FALSE(shop()->IsShown());
    }
}

// The opening view shows every trader's talk bubble whole, on the screen and clear of the
// top bar and of the main menu, where a tap reaches it.
TEST_F(VillageInhabitants, TheOpeningViewShowsEveryTradersBubbleClearOfTheBars) {
    const engine::ui::UiRect top = engine::ui::rectOf(*find("PanelTop")).screenRect();
    const engine::ui::UiRect menu = engine::ui::rectOf(*find("PanelMain")).screenRect();
    // Character4 is left out because he has no button.
    for (const char* name : {"Character1", "Character2", "Character3", "Character5", "Character6"}) {
        SCOPED_TRACE(name);
        const engine::ui::UiRect bubble = engine::ui::rectOf(*dwarf(name)->find("Canvas/Button")).screenRect();
        EXPECT_GE(bubble.x, 0);
        EXPECT_LE(bubble.xMax(), 1280);
        EXPECT_GE(bubble.y, 0);
        // Screen y grows upwards, so top.y is the bar's lower edge and the bubble's upper edge may
        // touch it but not pass it.
        EXPECT_LE(bubble.yMax(), top.y) << "under the top bar";
        // The menu is met only by a bubble that reaches past its left edge and also starts below
        // its upper edge. Standing wholly to the left of it or wholly above it is enough to be
        // clear.
        EXPECT_FALSE(bubble.xMax() > menu.x && bubble.y < menu.yMax()) << "under the main menu";
    }
}

// A tap on the top bar's empty part reaches what lies under it: with the village moved so
// that the item trader's bubble stands under the bar, between the diamonds and the options
// button, the tap there opens his dialogue. The counters themselves still take their taps.
TEST_F(VillageInhabitants, ATapOnTheTopBarsEmptyPartReachesTheBubbleUnderIt) {
    engine::GameObject* camera = eng->scenes().find("Main Camera");
    engine::Vec3 view = camera->transform().position();
    view.z -= 4.8f;
    // Both calls get the same view, so that the camera has no way left to travel and the bubble
    // stays where it is measured.
    game::CameraController::SetPosition(view);
    game::CameraController::SetToPosition(view);
    eng->frames(2);
    const engine::ui::UiRect top = engine::ui::rectOf(*find("PanelTop")).screenRect();
    const engine::Vec2 bubble = engine::ui::rectOf(*dwarf("Character1")->find("Canvas/Button")).screenCentre();
    // These three checks make sure the tap tests what it should: the bubble's centre lies above
    // the bar's lower edge, right of the diamonds and left of the options button. If the layout
    // changes, they fail first and say why.
    ASSERT_GT(bubble.y, top.y);
    ASSERT_GT(bubble.x, engine::ui::rectOf(*find("PanelTop/Diamond")).screenRect().xMax());
    ASSERT_LT(bubble.x, engine::ui::rectOf(*find("PanelTop/Options")).screenRect().x);
    // Taps a bare screen point rather than a named object, so the game itself decides what lies
    // under the finger.
    input->tap(bubble);
    EXPECT_TRUE(dialogue()->IsShown());

    ASSERT_TRUE(tap("PanelDialogue/No"));
    const engine::Vec2 gold = engine::ui::rectOf(*find("PanelTop/Gold")).screenCentre();
    // Held down for a frame instead of tapped, because the question is what the finger is over
    // while it still touches.
    input->press(gold);
    eng->frames(1);
    EXPECT_TRUE(game::GameInput::IsOverUI()) << "the gold counter is not an empty part";
    input->release();
    eng->frames(1);
}

// The banker shares the traders' dialogue, but his Yes must lead to the warehouse and leave the
// shop closed.
TEST_F(VillageInhabitants, TheBankerOpensTheWarehouse) {
    ASSERT_TRUE(talkTo("Character5"));
    waitForQuestion();
    EXPECT_EQ(textOf("PanelDialogue/Info"), game::Language::GetString(game::TranslateState::DialogueWarehouse));
    ASSERT_TRUE(tap("PanelDialogue/Yes"));
    EXPECT_TRUE(shown("PanelWarehouse"));
    EXPECT_FALSE(shop()->IsShown());
}

TEST_F(VillageInhabitants, NoPutsTheMenuTheCameraAndTheDwarfBack) {
    // The place the camera was heading for before the talk, not merely where it stood.
    const engine::Vec3 before = game::CameraController::instance->to;
    ASSERT_TRUE(talkTo("Character3"));
    eng->frames(90);  // the camera travels towards him
    waitForQuestion();
    ASSERT_TRUE(tap("PanelDialogue/No"));
    EXPECT_FALSE(dialogue()->IsShown());
    EXPECT_FALSE(shop()->IsShown());
    EXPECT_TRUE(shown("PanelMain"));
    EXPECT_EQ(game::CameraController::mTarget.get(), nullptr);
    const engine::Vec3 stays = eng->scenes().find("Main Camera")->transform().position();
    eng->frames(30);
    EXPECT_NEAR(engine::distance(eng->scenes().find("Main Camera")->transform().position(), stays), 0, 0.05f)
        << "the camera stays where the dialogue left it";
    // Proves that the camera did travel to the dwarf. Without this, one that never moved would
    // pass the check above.
    EXPECT_GT(engine::distance(stays, before), 1.0f);
    EXPECT_TRUE(dwarf("Character3")->find("Canvas")->activeSelf());
}

TEST_F(VillageInhabitants, TheQuestionIsTypedOneWholeLetterAFrame) {
    // Polish has letters of more than one byte in UTF-8, which English text would hardly test.
    game::Language::Set(game::Language::Type::PL);
    const std::string full = game::Language::GetString(game::TranslateState::DialogueFarmer);
    ASSERT_TRUE(talkTo("Character3"));
    std::size_t last = 0;
    for (int i = 0; i < 400 && dialogue()->IsTyping(); ++i) {
        const std::string now = textOf("PanelDialogue/Info");
        ASSERT_EQ(full.compare(0, now.size(), now), 0) << "always a start of the question";
        if (!now.empty() && now.size() < full.size()) {
            // In UTF-8 a byte of the form 10xxxxxx continues a letter. The next byte still to be
            // typed must not be one: ż is C5 BC, and a cut between the two would leave BC, where
            // BC & C0 = 80.
            ASSERT_NE(static_cast<unsigned char>(full[now.size()]) & 0xC0, 0x80) << "never half a letter";
        }
        // Four bytes is the longest letter in UTF-8. The sizes are unsigned, so text that shrank
        // would wrap round to a huge number and fail too.
        ASSERT_LE(now.size() - last, 4u) << "at most one letter a frame";
        last = now.size();
        eng->frames(1);
    }
    EXPECT_EQ(textOf("PanelDialogue/Info"), full);
    game::Language::Set(game::Language::Type::EN);
}

TEST_F(VillageInhabitants, TheWalkerVisitsAllFourPointsEachRoundAndRestsAtEach) {
    engine::GameObject* walker = dwarf("Character4");
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->find("Canvas"), nullptr) << "he offers nothing, so he has no button";
    const auto* data = game::FriendlyData::Get("Character4");
    ASSERT_TRUE(data && data->Waypoints.size() == 4);
    auto* animator = walker->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);

    // Arrivals: "Path" falls at a point; departures: it rises again.
    std::vector<int> visits;
    double arrived = -1;
    bool walking = animator->getBool("Path");
    const engine::Vec3 start = walker->transform().position();
    bool moved = false;
    // Measured apart from the arrival, since "Path" may fall before he has quite stopped.
    double stoodFrom = 0;  // when he last moved
    engine::Vec3 lastAt = start;
    // Ends at the fifth arrival or after 60 x 240 frames, four minutes, so a walker who is stuck
    // fails below instead of looping for ever.
    for (int frame = 0; frame < 60 * 240 && visits.size() < 5; ++frame) {
        eng->frames(1);
        const engine::Vec3 p = walker->transform().position();
        // Steps below this threshold count as standing, so rounding noise does not restart the
        // rest.
        if (engine::distance(p, lastAt) > 1e-5f) stoodFrom = engine::Time::time();
        lastAt = p;
        moved = moved || engine::distance(p, start) > 1.0f;
        const bool nowWalking = animator->getBool("Path");
        if (walking && !nowWalking) {
            int near = -1;
            // Height is set to zero, so only the distance along the ground decides. A stop within
            // 0.6 of a waypoint counts as a visit to it; if none is that near, -1 stays and the
            // next check fails.
            for (int i = 0; i < 4; ++i)
                if (engine::distance({p.x, 0, p.z}, data->Waypoints[i]) < 0.6f) near = i;
            ASSERT_GE(near, 0) << "he stopped away from his points at " << p.x << ", " << p.z;
            visits.push_back(near);
            arrived = engine::Time::time();
            EXPECT_FLOAT_EQ(animator->speed, 1.0f);
        }
        // A departure before the first recorded arrival is passed over, because the start of that
        // rest was not seen. The tolerance is two frames.
        if (!walking && nowWalking && arrived >= 0) {
            EXPECT_NEAR(engine::Time::time() - stoodFrom, 2.0, 2.0 / 60) << "he rests two seconds at each point";
            EXPECT_FLOAT_EQ(animator->speed, 0.7f);
        }
        walking = nowWalking;
    }
    EXPECT_TRUE(moved);
    ASSERT_GE(visits.size(), 4u) << "he reached only " << visits.size() << " points in four minutes";
    // Safe to take four because of the check above. A point visited twice would leave fewer than
    // four in the set.
    const std::set<int> firstRound(visits.begin(), visits.begin() + 4);
    EXPECT_EQ(firstRound.size(), 4u) << "no point twice before all four are visited";
}

TEST_F(VillageInhabitants, TheVillageMovesWhileNobodyTouchesIt) {
    engine::GameObject* head = dwarf("Character3")->find("Model/Hips/Torso/Head");
    engine::GameObject* ripple = eng->scenes().find("Village/PondLife/Ripple0");
    engine::GameObject* smoke = eng->scenes().find("Village/ForgeSmoke");
    // Checked first, since the lines below use all three without asking.
    ASSERT_TRUE(head && ripple && smoke);
    const engine::Quat look = head->transform().localRotation();
    const engine::Vec3 spread = ripple->transform().localScale();
    eng->frames(90);
    EXPECT_NE(head->transform().localRotation(), look) << "the farmer breathes and looks round";
    EXPECT_NE(ripple->transform().localScale(), spread) << "the pond's rings spread";
    EXPECT_GT(smoke->getComponent<engine::ParticleSystem>()->particleCount(), 0u) << "the forge smokes";
}

TEST_F(VillageInhabitants, TheActiveHerosFigureBreathesButNeverWalksEvenWhenTouched) {
    game::TeamHandler::CreateHero(game::HeroType::Falgrim);
    engine::GameObject* figure = game::TeamHandler::Figure();
    ASSERT_NE(figure, nullptr);
    // Lets the new figure settle before its place is noted.
    eng->frames(2);
    const engine::Vec3 at = figure->transform().position();
    engine::GameObject* torso = figure->find("Model/Hips/Torso");
    ASSERT_NE(torso, nullptr);
    const engine::Vec3 chest = torso->transform().localPosition();
    ASSERT_TRUE(input->tap(figure->path() + "/Canvas/Button"));
    eng->frames(60);
    // Shows that the touch was taken, so his standing still below is not just a missed tap.
    EXPECT_EQ(game::CameraController::mTarget.get(), figure);
    // Compared exactly, without tolerance: the figure's root must not shift at all, while the
    // torso inside it moves relative to its parent.
    EXPECT_EQ(figure->transform().position(), at);
    EXPECT_NE(torso->transform().localPosition(), chest) << "he breathes";
}

TEST_F(VillageInhabitants, EveryInhabitantInTheSceneHasARecord) {
    for (const char* name : {"Character1", "Character2", "Character3", "Character4", "Character5", "Character6"}) {
        auto* npc = dwarf(name)->getComponent<game::FriendlyNPC>();
        ASSERT_NE(npc, nullptr) << name;
        ASSERT_NE(npc->mData, nullptr) << name;
        // The record is tied to the dwarf by the name of his scene object, so renaming either one
        // alone breaks the link.
        EXPECT_EQ(npc->mData->ID, name);
    }
}

}  // namespace
