// The fight screen on a real battle map: the skill buttons follow the selected hero's learnt
// skills and their cooldowns (shade, grey icon, the ready flash at 1 % left), a skill cools
// down once however it is restarted, no button works while the hero casts, a tap on a button
// uses the skill by the target rules, and the wave counter and the change of hero show what
// the fight holds.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/interaction/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/hud/PanelFight.h"
#include "game/combat/hud/SkillItem.h"
#include "game/core/SkillBase.h"
#include "tests/game/FightSceneFixture.h"

namespace {

using game::EnemyType;
using game::HeroType;
using game::SkillState;
using game::Wave;

// A skill of the table whose use starts its cooldown at once and then holds until stopped,
// standing in for a hero's real skill so that the panel's rules are seen on their own.
struct ProbeSkill : game::SkillBase {
    using SkillBase::SkillBase;
    int uses = 0;

protected:
    engine::Routine Use() override {
        ++uses;
        if (game::Character* owner = Owner().get()) owner->StartCooldown();
        for (;;) co_await engine::NextFrame();
    }
};

class FightHud : public gametest::FightScene {
protected:
    void TearDown() override {
        input.reset();
        FightScene::TearDown();  // the scene goes first: its hero still points at the probes
        if (record) record->Skill = saved;
        record = nullptr;
        for (auto& p : probes) p.reset();
    }

    // The warrior fights with the probe skills of `levels` (-1: not learnt) in his three slots:
    // WarriorHit (needs a target), WarriorFocus (needs none), WarriorCharge (needs a target).
    void fightWith(std::array<int, 3> levels, std::vector<Wave> waves = {Wave(EnemyType::Plague, 1)}) {
        record = game::Hero::Get(HeroType::Falgrim);
        ASSERT_NE(record, nullptr);
        saved = record->Skill;
        const SkillState states[] = {SkillState::WarriorHit, SkillState::WarriorFocus, SkillState::WarriorCharge};
        for (int i = 0; i < 3; ++i) {
            probes[i] = std::make_unique<ProbeSkill>(states[i]);
            probes[i]->SetLevel(levels[i]);
            record->Skill[i] = probes[i].get();
        }
        begin(waves, 0, HeroType::Falgrim);
        input = std::make_unique<engine::ScriptedInput>();
        seconds(1.1f);  // the map opens with a one-second fade from black, which takes the touches
        panel = game::PanelFight::Find();
        ASSERT_NE(panel, nullptr);
    }

    static std::string path(int i) { return "CanvasInterface/PanelFight/Right/Skill_" + std::to_string(i + 1); }
    game::SkillItem& button(int i) { return *panel->mSkillItems[static_cast<std::size_t>(i)].get(); }
    bool shown(int i) { return button(i).gameObject().activeInHierarchy(); }
    float shade(int i) { return button(i).mCooldown.get()->fillAmount; }
    bool grey(int i) { return button(i).mIcon.get()->greyscale; }
    std::string_view animatorState(int i) { return button(i).mAnimator.get()->currentStateName(); }
    // Starts the cooldown of skill i on the hero, as using it would.
    void startCooldown(int i) {
        hero().mSkill = probes[i].get();
        hero().StartCooldown();
        hero().mSkill = nullptr;
    }
    std::string text(const std::string& at) {
        engine::GameObject* o = eng->scenes().find(at);
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : "<no text at " + at + ">";
    }

    game::Hero* record = nullptr;
    std::array<game::ISkill*, 3> saved{};
    std::array<std::unique_ptr<ProbeSkill>, 3> probes;
    std::unique_ptr<engine::ScriptedInput> input;
    game::PanelFight* panel = nullptr;
};

TEST_F(FightHud, ShowsAButtonForEveryLearntSkillWithItsIcon) {
    struct Case {
        std::array<int, 3> levels;
        std::array<bool, 3> shown;
    };
    for (const Case& c : {Case{{0, -1, 2}, {true, false, true}}, Case{{-1, -1, -1}, {false, false, false}},
                          Case{{1, 0, 0}, {true, true, true}}}) {
        SCOPED_TRACE(std::to_string(c.levels[0]) + " " + std::to_string(c.levels[1]) + " " + std::to_string(c.levels[2]));
        fightWith(c.levels);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(shown(i), c.shown[i]) << "Skill_" << i + 1;
            if (!c.shown[i]) continue;
            EXPECT_TRUE(button(i).Usable());
            const auto& sprite = button(i).mIcon.get()->sprite();
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->name, game::EnumName(probes[i]->State()));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(FightHud, AButtonShadesItsCooldownAndFlashesWhenReadyAtOnePercentLeft) {
    fightWith({0, 0, 0});
    startCooldown(1);  // WarriorFocus: 10 s
    eng->frames(150);
    EXPECT_NEAR(shade(1), probes[1]->Cooldown() / 10.0f, 0.01f);
    EXPECT_NEAR(shade(1), 0.75f, 0.01f);
    EXPECT_TRUE(grey(1));
    EXPECT_FALSE(button(1).Usable());
    EXPECT_TRUE(button(0).Usable()) << "the other skills are not cooling";
    EXPECT_EQ(shade(0), 0.0f);
    eng->frames(592 - 150);  // 592 frames: more than 1 % (0.1 s) left
    EXPECT_FALSE(button(1).Usable());
    EXPECT_TRUE(grey(1));
    eng->frames(2);  // 1 % left
    ASSERT_GT(probes[1]->Cooldown(), 0.0f) << "usable again just before the cooldown is over";
    EXPECT_TRUE(button(1).Usable());
    EXPECT_EQ(shade(1), 0.0f);
    EXPECT_FALSE(grey(1));
    EXPECT_EQ(animatorState(1), "SkillReadyGlow");
    EXPECT_EQ(animatorState(0), "Idle") << "only the button that became ready flashes";
    seconds(1.0f);
    EXPECT_EQ(animatorState(1), "Idle");
    EXPECT_TRUE(button(1).Usable());
}

// Used again from its button at 1 % left, a skill cools down from the start once: not twice as
// fast (two cooldown counts), and the button stays shaded for the whole new cooldown.
TEST_F(FightHud, ASkillUsedAtOnePercentLeftCoolsDownOnceFromTheStart) {
    fightWith({0, 0, 0});
    ASSERT_TRUE(input->tap(path(1)));
    ASSERT_EQ(probes[1]->uses, 1);
    eng->frames(594);  // 1 % of the ten seconds left
    ASSERT_GT(probes[1]->Cooldown(), 0.0f);
    ASSERT_TRUE(button(1).Usable());
    ASSERT_TRUE(input->tap(path(1)));
    ASSERT_EQ(probes[1]->uses, 2);
    seconds(5.0f);
    EXPECT_NEAR(probes[1]->Cooldown(), 5.0f, 2.0f / 60);
    EXPECT_NEAR(shade(1), 0.5f, 0.02f);
    EXPECT_FALSE(button(1).Usable());
    seconds(5.1f);
    EXPECT_EQ(probes[1]->Cooldown(), 0.0f);
    EXPECT_TRUE(button(1).Usable());
}

TEST_F(FightHud, NoButtonWorksWhileTheHeroCastsAndACooldownEndedMeanwhileLightsUpAfter) {
    fightWith({0, 0, 0});
    startCooldown(0);  // WarriorHit: 2 s
    hero().SetCasting(true);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(button(i).Usable()) << "Skill_" << i + 1;
    ASSERT_TRUE(input->tap(path(1)));
    EXPECT_EQ(probes[1]->uses, 0) << "a tap during the cast uses nothing";
    seconds(2.5f);
    EXPECT_EQ(probes[0]->Cooldown(), 0.0f);
    EXPECT_FALSE(button(0).Usable()) << "ready, but the cast still runs";
    EXPECT_EQ(animatorState(0), "Idle");
    hero().SetCasting(false);
    eng->frame();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(button(i).Usable()) << "Skill_" << i + 1;
    EXPECT_EQ(animatorState(0), "SkillReadyGlow");
    // A skill still cooling when the cast ends stays locked until its cooldown is over.
    startCooldown(2);
    hero().SetCasting(true);
    hero().SetCasting(false);
    eng->frame();
    EXPECT_FALSE(button(2).Usable());
}

TEST_F(FightHud, ATapUsesTheSkillByItsTargetRules) {
    enum class Before { Nothing, Target, IceBlock };
    struct Case {
        const char* name;
        int skill;
        Before before;
        bool used;
        bool onTarget;      // used on the hero's target
        bool nearestTaken;  // the nearest enemy became the target
    };
    const Case cases[] = {
        {"needs no target: used at once", 1, Before::Nothing, true, false, false},
        {"needs a target: used on it", 0, Before::Target, true, true, false},
        {"needs a target, none: the nearest becomes it", 0, Before::Nothing, false, false, true},
        {"in the ice block: nothing", 1, Before::IceBlock, false, false, false},
        {"in the ice block, target skill: nothing", 0, Before::IceBlock, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fightWith({0, 0, 0});
        seconds(0.4f);  // the enemy has spawned
        ASSERT_EQ(enemies().size(), 1u);
        game::Enemy& enemy = *enemies()[0];
        hero().SetTarget(nullptr);
        if (c.before == Before::Target) hero().SetTarget(&enemy);
        if (c.before == Before::IceBlock) engine::GameObject::create("IceBlock", &hero().gameObject());
        ASSERT_TRUE(input->tap(path(c.skill)));
        EXPECT_EQ(probes[c.skill]->uses, c.used ? 1 : 0);
        if (c.used) {
            EXPECT_EQ(hero().mSkill, probes[c.skill].get());
            EXPECT_EQ(hero().mSkillTarget.get(), c.onTarget ? &enemy : nullptr);
        }
        EXPECT_EQ(hero().Target.get() == &enemy, c.onTarget || c.nearestTaken);
        TearDown();
        SetUp();
    }
}

// A press that begins on a skill button and is released over the battle field is no order to
// walk there.
TEST_F(FightHud, APressFromASkillButtonReleasedOnTheFieldDoesNotMoveTheHero) {
    fightWith({0, 0, 0});
    const engine::Vec3 start = hero().transform().position();
    ASSERT_TRUE(input->press(path(1)));
    input->hold(1);
    input->moveTo({640, 420});
    input->hold(3);
    input->release();
    seconds(1.0f);
    const engine::Vec3 now = hero().transform().position();
    EXPECT_LT((now - start).length(), 0.05f);
    EXPECT_FALSE(hero().HasPath());
    // The same release on the field without the press on the button walks him there.
    input->tap({640, 420});
    seconds(1.0f);
    EXPECT_GT((hero().transform().position() - start).length(), 0.3f);
}

TEST_F(FightHud, TheWaveCounterReadsTheWaveUnderWay) {
    fightWith({0, 0, 0}, {Wave(EnemyType::Plague, 1), Wave(EnemyType::Plague, 1), Wave(EnemyType::Plague, 1)});
    for (const char* expected : {"1/3", "2/3", "3/3"}) {
        EXPECT_EQ(text("CanvasInterface/WaveInfo/Count"), expected);
        seconds(1.2f);
        killAll();
        eng->frame();
    }
}

// With one hero the change of hero is not offered, and its event changes nothing.
TEST_F(FightHud, TheChangeOfHeroIsHiddenWithOneHero) {
    fightWith({0, 0, 0});
    engine::GameObject* change = eng->scenes().find("CanvasInterface/PanelFight/Left/ChangeCharacter");
    ASSERT_NE(change, nullptr);
    EXPECT_FALSE(change->activeInHierarchy());
    EXPECT_TRUE(eng->scenes().find("CanvasInterface/PanelFight/Left/Inventory")->activeInHierarchy());
    panel->OnClickChangeCharacter();
    eng->frame();
    EXPECT_EQ(game::Fight::SelectedHero.get(), &hero());
}

}  // namespace
