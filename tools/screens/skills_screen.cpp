// Screenshot maker of the hero skills: opens a battle map with the hero of the class asked for
// (level 5, all three skills at their top rank), lets a wave of goblins come and holds them
// around the hero, uses one skill as the fight panel's button would and writes a PNG of the
// window a moment later, while its effect shows.
//
//   emberdeep-skills-screen frostarea.png Talven 3                 # skill 3 of the frost mage
//   emberdeep-skills-screen charge.png Falgrim 3 FightMapIceMap 0.4 # shot 0.4 s after the use

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/behaviour/GraphOwner.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Slider.h"
#include "game/combat/Enemy.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/core/EnumNames.h"
#include "game/creatures/CharacterBar.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "tools/screens/ShotWindow.h"

namespace {

using engine::Vec3;

// When the effect of each skill shows best: seconds after the button, or after its first hit.
struct Moment {
    float seconds;
    bool afterHit;
};

Moment DefaultMoment(game::SkillState s) {
    switch (s) {
        case game::SkillState::WarriorHit: return {0.08f, true};
        case game::SkillState::WarriorFocus: return {0.25f, false};
        case game::SkillState::WarriorCharge: return {0.06f, true};
        case game::SkillState::RogueFastAttack: return {0.12f, false};
        case game::SkillState::RogueThrow: return {0.45f, false};
        case game::SkillState::RogueAreaAttack: return {1.2f, false};
        case game::SkillState::MageFrostBolt: return {1.18f, false};
        case game::SkillState::MageIceBlock: return {1.0f, false};
        case game::SkillState::MageFrostArea: return {0.3f, false};
        case game::SkillState::MageFireBall: return {0.98f, false};
        case game::SkillState::MageFireWave: return {0.3f, false};
        case game::SkillState::MageMeteorStrike: return {1.42f, false};
        case game::SkillState::PaladinHolyAttack: return {0.08f, true};
        case game::SkillState::PaladinHolyEnergy: return {0.35f, false};
        case game::SkillState::PaladinGodHeal: return {0.4f, false};
        default: return {0.5f, false};
    }
}

// Where the goblins stand around the hero: two close, two a little farther.
const Vec3 kAround[] = {{1.2f, 0, 2.6f}, {-2.2f, 0, 2.2f}, {3.2f, 0, 1.0f}, {-0.6f, 0, 5.0f}};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s OUT.png HERO 1|2|3 [MAP] [SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const std::string heroName = argv[2];
    const int slot = std::atoi(argv[3]) - 1;
    const std::string map = argc > 4 ? argv[4] : "FightMapDesert";
    const auto parsed = game::EnumFromName<game::HeroType>(heroName);
    const game::HeroType type = parsed.value_or(game::HeroType::None);
    if (type == game::HeroType::None || type == game::HeroType::Count || slot < 0 || slot > 2) {
        std::fprintf(stderr, "unknown hero '%s' or skill '%s'\n", argv[2], argv[3]);
        return 2;
    }
    return screens::RunShot([&] {
        screens::ShotWindow shot;
        engine::Engine& eng = shot.engine();
        game::Team::Instance().ActiveHero = type;
        game::Fight::Set({game::Wave(std::vector<game::MissionEnemy>(4, game::MissionEnemy{game::EnemyType::Goblin, 4}))}, 1);
        eng.scenes().loadNow(map);
        if (!eng.scenes().find("Ground")) throw std::runtime_error("no battle map named " + map);
        game::Hero* record = game::Hero::Get(type);
        if (!record) throw std::runtime_error("no hero " + heroName);
        record->Level = 5;
        for (game::ISkill* skill : record->Skill)
            if (skill) skill->SetLevel(static_cast<int>(skill->data().mCooldown.size()) - 1);
        game::ISkill* skill = record->Skill[static_cast<std::size_t>(slot)];
        if (!skill) throw std::runtime_error("the hero has no skill " + std::to_string(slot + 1));
        Moment moment = DefaultMoment(skill->State());
        if (argc > 5) moment = {static_cast<float>(std::atof(argv[5])), false};
        // The wave comes one goblin a second.
        shot.run(4 * 60 + 30);
        game::Fight* fight = game::Fight::instance.get();
        game::HeroFight* hero = game::Fight::SelectedHero.get();
        if (!fight || !hero) throw std::runtime_error("the fight did not start");
        std::vector<game::Enemy*> goblins;
        for (const auto& h : fight->mEnemies)
            if (game::Enemy* e = h.get()) goblins.push_back(e);
        const Vec3 at = hero->transform().position();
        hero->transform().setRotation(engine::Quat::euler({0, 10, 0}));
        for (std::size_t i = 0; i < goblins.size() && i < 4; ++i) {
            game::Enemy& e = *goblins[i];
            if (auto* graph = e.mGraph.get()) graph->pauseBehaviour();
            if (engine::NavMeshAgent* agent = e.NavigationAgent.get()) {
                agent->warp(at + kAround[i]);
                agent->resetPath();
            }
            const Vec3 d = at - (at + kAround[i]);
            e.transform().setRotation(engine::Quat::lookRotation({d.x, 0, d.z}, Vec3::up()));
        }
        if (skill->State() == game::SkillState::PaladinGodHeal) {
            engine::ui::Slider& gauge = *hero->mCharacterBar.get()->mHealth.get();
            gauge.setValue(gauge.maxValue() * 0.4f);
        }
        shot.run(10);
        hero->UseSkill(*skill, skill->data().IsNeedTarget && !goblins.empty() ? goblins[0] : nullptr);
        if (moment.afterHit) {
            // Until the first enemy is hurt (at most four seconds).
            auto healthLeft = [&] {
                float sum = 0;
                for (game::Enemy* e : goblins) sum += e->mCharacterBar.get()->mHealth.get()->value();
                return sum;
            };
            const float before = healthLeft();
            for (int i = 0; i < 240 && healthLeft() >= before; ++i) shot.run(1);
        }
        shot.run(static_cast<int>(moment.seconds * 60.0f));
        std::printf("%s %s (%s) at %.2f s%s\n", out.c_str(), game::EnumName(skill->State()).c_str(), heroName.c_str(),
                    moment.seconds, moment.afterHit ? " after the first hit" : "");
        return shot.shoot(out);
    });
}
