// The lesson's last step, the first hunt: the first enemy is watched as it comes, the fight
// pauses for the skills and again for a potion, and the lesson ends over the loot.
#include <algorithm>

#include "engine/behaviour/GraphOwner.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Analytics.h"
#include "engine/ui/Slider.h"
#include "game/combat/Enemy.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/combat/hud/SkillItem.h"
#include "game/creatures/CharacterBar.h"
#include "game/creatures/FightState.h"
#include "game/player/Player.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialScene.h"
#include "game/village/goods/PanelInventory.h"
#include "game/village/goods/PanelPreview.h"
#include "game/world/results/PanelLoot.h"

namespace game {

using lesson::Open;

namespace {

// How close the watched enemy comes to its target before the fight pauses.
constexpr float kComingDistance = 8.0f;

engine::ui::Slider* HealthOf(const Character* creature) {
    const CharacterBar* bar = creature ? creature->mCharacterBar.get() : nullptr;
    return bar ? bar->mHealth.get() : nullptr;
}

bool FightOver() {
    const FightState* fight = FightState::running.get();
    return !fight || fight->IsFinished();
}

// Well inside the main camera's view, where the hero's skills look for their nearest target.
bool InView(const Enemy& enemy) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return true;
    const engine::Vec3 view = camera->worldToViewportPoint(enemy.transform().position());
    return view.x > 0.1f && view.x < 0.9f && view.y > 0.1f && view.y < 0.9f;
}

HeroFight* FirstHero() {
    Fight* fight = Fight::instance.get();
    return fight && !fight->mHero.empty() ? fight->mHero.front().get() : nullptr;
}

// The watched enemy's target, from its behaviour graph, when it has one.
engine::GameObject* TargetOf(const Enemy& enemy) {
    const engine::GraphOwner* graph = enemy.mGraph.get();
    const engine::Blackboard* board = graph ? graph->blackboard() : nullptr;
    return board ? board->get<engine::Handle<engine::GameObject>>("Character").get() : nullptr;
}

}  // namespace

engine::Routine Tutorial::FightStep(Completion done) {
    engine::Analytics::send("Fight");
    co_await engine::Until([] { return Player::CurrentScene().find("FightMap") != std::string::npos; });
    SetFightInputActive(false);
    TakeScenePanel();
    ShowPanel();
    ShowDwarf(false);
    ShowWindow(false);
    ArrowHidden();
    Screens(false, true);
    SetAllSceneButtonsActive(false);
    SetArrowWorld(false);
    co_await engine::Until([] {
        const FightRoster* fight = FightRoster::instance.get();
        return fight && !fight->mEnemies.empty() && fight->mEnemies.front().alive();
    });
    mWatched = FightRoster::instance->mEnemies.front();
    // Until the potion has been drunk the watched enemy does not fall, so the fight cannot end
    // before the lesson has shown it.
    mWatched->KeepsOneHealth = true;
    // On a narrow screen the enemy may still be outside the view that near: the fight pauses
    // once the player can see it (and tap it, or have a skill find it).
    co_await engine::Until([this] {
        const Enemy* enemy = mWatched.get();
        const engine::GameObject* target = enemy ? TargetOf(*enemy) : nullptr;
        return !enemy || FightOver() ||
               (target && (target->transform().position() - enemy->transform().position()).length() <= kComingDistance &&
                InView(*enemy));
    });
    if (!FightOver() && mWatched) co_await PotionRows();
    if (Enemy* enemy = mWatched.get()) enemy->KeepsOneHealth = false;
    if (PanelInventory* inventory = PanelInventory::Find(); inventory && inventory->IsShown()) inventory->Hide();
    SetFightingCharactersActive(mWatched.get(), FirstHero(), true);
    ArrowHidden();
    SetAllSceneButtonsActive(false);
    ButtonUsable(SkillButton(1));
    Instance().CanDeselectItemPreview = true;
    co_await engine::Until([] { return Open<PanelLoot>(); });
    SetAllSceneButtonsActive(false);
    Say(TranslateState::T35);
    WindowAt({0, -235});
    ShowWindow(true);
    OkUsable(true);
    co_await WaitOk();
    ShowWindow(false);
    SetAllSceneButtonsActive(true);
    done(true);
}

engine::Routine Tutorial::PotionRows() {
    // Beside the hero and the enemy coming at him, not over them.
    WindowAt({-320, 60});
    ShowWindow(true);
    Say(TranslateState::T32);
    Screens(false, false);
    SetFightingCharactersActive(mWatched.get(), FirstHero(), false);
    OkUsable(true);
    SetFightInputActive(true);
    co_await WaitOk();
    OkUsable(false);
    ButtonUsable(SkillButton(1));
    ButtonUsable(SkillButton(2));
    Say(TranslateState::T33);
    ArrowOn(SkillButton(1), 0);
    co_await engine::Until([] {
        const HeroFight* hero = Fight::SelectedHero.get();
        return FightOver() || (hero && hero->Target.alive());
    });
    ShowWindow(false);
    SetFightingCharactersActive(mWatched.get(), FirstHero(), true);
    ArrowHidden();
    SetArrowWorld(false);
    co_await engine::Until([this] {
        const engine::ui::Slider* health = HealthOf(mWatched.get());
        return FightOver() || !health || health->value() <= health->maxValue() * 0.5f;
    });
    if (FightOver()) co_return;
    if (HeroFight* hero = FirstHero(); hero && mWatched) {
        if (const engine::ui::Slider* health = HealthOf(hero)) hero->SetDamage(0.2f * health->value(), *mWatched, false);
    }
    SetFightingCharactersActive(mWatched.get(), FirstHero(), false);
    ButtonUsable(SkillButton(1), false);
    ButtonUsable("PanelFight/Left/Inventory");
    Say(TranslateState::T34);
    ArrowOn("PanelFight/Left/Inventory", 0);
    ShowWindow(true);
    if (PanelInventory* inventory = PanelInventory::Find(); inventory && inventory->CountOf(ItemType::SmallHealthPotion) == 0)
        inventory->AddItem(ItemType::SmallHealthPotion, 1);
    co_await engine::Until([] { return FightOver() || Open<PanelInventory>(); });
    if (FightOver()) co_return;
    ButtonUsable(SkillButton(1), false);
    ShowWindow(false);
    ArrowOn(lesson::InventorySlotOf(ItemType::SmallHealthPotion), 0);
    Instance().CanDeselectItemPreview = false;
    co_await engine::Until([] { return FightOver() || Open<PanelPreview>(); });
    if (FightOver()) co_return;
    ArrowOn("PanelPreview/ButtonsHolder/UseButton", 180);
    co_await engine::Until([] { return FightOver() || !Open<PanelPreview>(); });
}

engine::GameObject* Tutorial::SkillButton(int number) {
    switch (number) {
        case 1: return lesson::InCanvas("PanelFight/Right/Skill_1");
        case 2: return lesson::InCanvas("PanelFight/Right/Skill_2");
        default: return lesson::InCanvas("PanelFight/Right/Skill_3");
    }
}

}  // namespace game
