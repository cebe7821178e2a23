// A real battle map for skill tests: the hero of the test's choice with its skills at a chosen
// rank, and ordinary enemies held where the test puts them (their behaviour paused, health
// deep enough to survive every skill), so each skill's numbers can be read off their bars.
// The hero never lands a critical hit here, which keeps every amount inside its formula.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/behaviour/GraphOwner.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/combat/skills/SkillActions.h"
#include "game/core/SkillData.h"
#include "game/core/Skills.h"
#include "tests/game/FightSceneFixture.h"

namespace gametest {

class SkillScene : public FightScene {
protected:
    void TearDown() override {
        for (const auto& hero : game::Hero::HeroesList) {
            hero->CRIT = 0;
            for (game::ISkill* skill : hero->Skill)
                if (skill) skill->SetCooldown(0);
        }
        FightScene::TearDown();
    }

    // A fight of `hero` against `count` goblins on `scene`, all spawned and held; the hero's
    // skills at `rank` (single-rank skills at their only rank).
    void start(game::HeroType type, int rank, int count = 2, const char* scene = "FightMapDesert") {
        game::Hero& record = *game::Hero::Get(type);
        record.CRIT = -1000;
        for (game::ISkill* skill : record.Skill)
            if (skill) skill->SetLevel(std::min<int>(rank, static_cast<int>(skill->data().mCooldown.size()) - 1));
        begin({game::Wave(game::EnemyType::Goblin, count)}, 1, type, scene);
        if (HasFatalFailure()) return;
        seconds(static_cast<float>(count) + 0.3f);
        ASSERT_EQ(enemies().size(), static_cast<std::size_t>(count));
        for (game::Enemy* e : enemies()) {
            if (auto* graph = e->mGraph.get()) graph->pauseBehaviour();
            engine::ui::Slider& gauge = *e->mCharacterBar.get()->mHealth.get();
            gauge.setMaxValue(100000);
            gauge.setValue(100000);
        }
    }
    // Puts `enemy` `distance` ahead of the hero (along +z, turned by `sideways` along x).
    void place(game::Enemy& enemy, float distance, float sideways = 0) {
        const engine::Vec3 at = hero().transform().position() + engine::Vec3{sideways, 0, distance};
        engine::NavMeshAgent* agent = enemy.NavigationAgent.get();
        if (!agent || !agent->isActiveAndEnabled() || !agent->warp(at)) enemy.transform().setPosition(at);
        if (agent && agent->isActiveAndEnabled()) agent->resetPath();
    }
    game::ISkill& skill(game::SkillState state) { return *game::Skills::Get(state); }
    // Uses `state` as the fight panel's button would, on `target` when the skill needs one.
    void use(game::SkillState state, game::Character* target) {
        game::ISkill& s = skill(state);
        hero().UseSkill(s, s.data().IsNeedTarget ? target : nullptr);
    }
    // Frames until the hero no longer uses a skill (at most `limit` seconds); the seconds taken.
    float untilUseEnds(float limit) {
        int frames = 0;
        while (hero().mUsingRoutine && frames < static_cast<int>(limit * 60)) {
            eng->frame();
            ++frames;
        }
        return static_cast<float>(frames) / 60.0f;
    }
    static float lost(const game::Character& c) { return 100000 - health(c); }
    // How often the clip "Audio/<clip>" has played so far.
    static int sounds(const std::string& clip) {
        auto* b = dynamic_cast<engine::SilentAudioBackend*>(&engine::AudioBackend::current());
        return b ? b->count("Audio/" + clip) : 0;
    }
    int AP() { return game::skills::AttackPower(hero()); }
    int MP() { return game::skills::MagicPower(hero()); }
};

}  // namespace gametest
