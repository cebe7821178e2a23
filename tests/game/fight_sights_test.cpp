// What a player sees of a fight on a real battle map: the bars of an enemy right behind or in
// front of the hero, which leave his clear; the floating numbers of hits, above the hit
// creature's bar for the whole rise and drawn over that bar (a short and a tall victim and the
// hero himself); and the ground shadow of a dead body, which goes with the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/behaviour/GraphOwner.h"
#include "engine/render/BlobShadow.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Content.h"
#include "game/creatures/Damage.h"
#include "game/creatures/PoolManager.h"
#include "tests/game/FightSceneFixture.h"

namespace {

using engine::Vec3;
using game::EnemyType;
using game::Wave;
namespace ui = engine::ui;

class FightSights : public gametest::FightScene {
protected:
    // The screen height (pixels from the bottom) of the top of `who`'s bar: its health gauge
    // or the level badge on it, whichever reaches higher.
    static float barTop(const game::Character& who) {
        engine::GameObject& health = who.mCharacterBar.get()->mHealth.get()->gameObject();
        float top = ui::rectOf(health).screenRect().yMax();
        if (engine::GameObject* rim = health.find("LevelRim"))
            top = std::max(top, ui::rectOf(*rim).screenRect().yMax());
        return top;
    }
    static float depth(const engine::GameObject& o) {
        return engine::Camera::main()->worldToViewportPoint(o.transform().position()).z;
    }
};

TEST_F(FightSights, AnEnemysBarLeavesTheHerosClearAndStaysOverTheEnemyElsewhere) {
    // Beside the fire mage's bar a skeleton's stands a little lower, a spider's much lower and
    // an orc chief's much higher; creatures keep about 0.7 apart.
    struct Case {
        const char* where;
        EnemyType kind;
        Vec3 fromHero;
        bool moved;
    };
    for (const Case c : {Case{"a skeleton right behind him", EnemyType::Skeleton, {0.1f, 0, 0.7f}, true},
                         Case{"a spider right behind him", EnemyType::Spider, {0, 0, 0.7f}, true},
                         Case{"an orc chief just in front of him", EnemyType::OrcWarriorBoss, {-0.1f, 0, -0.8f}, true},
                         Case{"an orc beside him, clear of his bar", EnemyType::OrcWarrior, {2.5f, 0, 0.3f}, false}}) {
        SCOPED_TRACE(c.where);
        begin({Wave(c.kind, 1)}, 0, game::HeroType::Agammer, "FightMapIceMap");
        seconds(1.2f);
        ASSERT_EQ(enemies().size(), 1u);
        game::Enemy& enemy = *enemies().front();
        if (auto* graph = enemy.mGraph.get()) graph->pauseBehaviour();
        enemy.NavigationAgent.get()->warp(hero().transform().position() + c.fromHero);
        eng->frames(2);

        const game::CharacterBar& his = *hero().mCharacterBar.get();
        const game::CharacterBar& its = *enemy.mCharacterBar.get();
        EXPECT_NEAR((his.transform().position() - hero().transform().position()).y, his.CanvasY, 1e-4) << "his bar never moves";
        const auto rect = [](const game::CharacterBar& bar) { return ui::rectOf(*bar.mFightHolder.get()).screenRect(); };
        const ui::UiRect a = rect(his), b = rect(its);
        const bool overlap = a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
        EXPECT_FALSE(overlap) << "the bars cover each other";
        const float lift = (its.transform().position() - enemy.transform().position()).y - its.CanvasY;
        if (c.moved)
            EXPECT_GT(std::fabs(lift), 0.05f);
        else
            EXPECT_NEAR(lift, 0, 1e-4) << "a bar away from his stays over its enemy";
    }
}

TEST_F(FightSights, AHitsNumberRisesAboveTheVictimsBarAndIsDrawnOverIt) {
    struct Case {
        EnemyType kind;
        bool heroIsHit;
    };
    for (const Case c : {Case{EnemyType::Spider, false}, Case{EnemyType::OrcWarrior, false},
                         Case{EnemyType::Spider, true}}) {
        SCOPED_TRACE(std::string(c.heroIsHit ? "the hero, hit by a " : "a ") + game::EnumName(c.kind));
        begin({Wave(c.kind, 1)}, 0);
        seconds(1.2f);
        ASSERT_EQ(enemies().size(), 1u);
        game::Enemy& enemy = *enemies().front();
        if (auto* graph = enemy.mGraph.get()) graph->pauseBehaviour();
        enemy.NavigationAgent.get()->warp({3, 0, 2});
        game::Character& victim = c.heroIsHit ? static_cast<game::Character&>(hero()) : enemy;
        game::Character& attacker = c.heroIsHit ? static_cast<game::Character&>(enemy) : hero();
        eng->frame();

        victim.SetDamage(3, attacker, false);
        engine::GameObject* canvas = eng->scenes().find("CanvasDamage");
        ASSERT_NE(canvas, nullptr);
        const ui::Text& text = *canvas->getComponent<game::Damage>()->mDamage.get();
        const float halfLetter = text.fontSize / 2 * canvas->getComponent<ui::Canvas>()->scaleFactor();
        for (int frame = 0; frame < 58; ++frame) {
            eng->frame();
            SCOPED_TRACE(frame);
            const float letterBottom = ui::rectOf(text.gameObject()).screenCentre().y - halfLetter;
            ASSERT_GE(letterBottom, barTop(victim)) << "the number overlaps the bar";
            ASSERT_LT(depth(*canvas), depth(victim.mCharacterBar.get()->gameObject())) << "drawn under the bar";
        }
    }
}

TEST_F(FightSights, ASinkingBodysShadowFadesWithItAndIsWholeAgainWhenThePoolGivesItBack) {
    begin({Wave(EnemyType::Goblin, 2)}, 0);
    seconds(2.2f);
    ASSERT_EQ(enemies().size(), 2u);
    game::Enemy& goblin = *enemies().front();
    if (auto* graph = enemies().back()->mGraph.get()) graph->pauseBehaviour();  // the fight goes on meanwhile
    engine::BlobShadow* shadow = goblin.getComponent<engine::BlobShadow>();
    ASSERT_NE(shadow, nullptr);
    const float opacity = shadow->opacity;
    ASSERT_GT(opacity, 0);
    kill(goblin);
    seconds(4.5f);  // a body lies five seconds
    EXPECT_FLOAT_EQ(shadow->opacity, opacity) << "the body still lies on the ground";
    // Sinking at half a unit a second, the body is 0.8 under after 1.6 s: the shadow fades
    // with the depth and is gone there.
    seconds(0.5f + 0.8f);
    EXPECT_NEAR(shadow->opacity, opacity / 2, opacity * 0.03f) << "half way down to 0.8";
    seconds(0.8f + 0.3f);
    ASSERT_TRUE(goblin.gameObject().activeInHierarchy()) << "still sinking";
    EXPECT_LT(goblin.transform().position().y, -0.8f);
    EXPECT_EQ(shadow->opacity, 0) << "a shadow lies on the ground without a body";

    seconds(10);  // down to -5
    ASSERT_FALSE(goblin.gameObject().activeInHierarchy()) << "back in the pool";
    // The pool may hold idle goblins of its own from the start; take them until it is this one.
    engine::GameObject* again = nullptr;
    for (int i = 0; i < 40 && again != &goblin.gameObject(); ++i)
        again = game::PoolManager::Create(game::Content::GetObject("Enemy/Goblin"), {0, 0, 0}, nullptr);
    ASSERT_EQ(again, &goblin.gameObject());
    EXPECT_FLOAT_EQ(shadow->opacity, opacity);
}

}  // namespace
