/*
 * Plays a battle by pressing interface elements through scripted input. Install adds the component
 * to each loaded scene whose name starts with FightMap, and from then on update() takes one step
 * per frame: the end of the fight first, then a held tap, then the frames of waiting, then the
 * queued taps, and a new decision only when none of these is pending. decide() gathers the enemies
 * through look(), asks the rules and fills mTaps, which later frames send one by one through
 * mInput. mNext and mQueued return to 0 together once the queue is drained, so a decision starts
 * with an empty queue.
 */
#include "game/combat/autopilot/Autopilot.h"

#include <cstdio>
#include <iostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Slider.h"
#include "game/combat/Enemy.h"
#include "game/combat/Fight.h"
#include "game/combat/HeroFight.h"
#include "game/combat/autopilot/AutopilotRules.h"
#include "game/combat/hud/SkillItem.h"
#include "game/core/EnumNames.h"
#include "game/core/ISkill.h"
#include "game/creatures/CharacterBar.h"
#include "game/heroes/Hero.h"
#include "game/heroes/Team.h"
#include "game/player/goods/Goods.h"

namespace game {

using engine::Vec3;

namespace {

// Button i belongs to the hero's Skill[i]. The same path serves to look the button up and to tap
// it.
constexpr const char* kSkillButtons[] = {"CanvasInterface/PanelFight/Right/Skill_1", "CanvasInterface/PanelFight/Right/Skill_2",
                                         "CanvasInterface/PanelFight/Right/Skill_3"};
// drinkPotion builds its cards in this order, indexing by card, so the length here must match its
// array of two.
constexpr ItemType kHealthPotions[] = {ItemType::LargeHealthPotion, ItemType::SmallHealthPotion};

// The share of its health a character's bar shows; 1 when it shows none.
float HealthShare(const Character& c) {
    const CharacterBar* bar = c.mCharacterBar.get();
    const engine::ui::Slider* gauge = bar ? bar->mHealth.get() : nullptr;
    // A bar at 30 of 120 gives 0.25, which is below the potion threshold of a third. A missing bar
    // or a zero maximum counts as full health, so no potion is asked for and nothing is divided by
    // zero.
    return gauge && gauge->maxValue() > 0 ? gauge->value() / gauge->maxValue() : 1;
}

// The health a character's bar shows.
float HealthShown(const Character& c) {
    const CharacterBar* bar = c.mCharacterBar.get();
    const engine::ui::Slider* gauge = bar ? bar->mHealth.get() : nullptr;
    return gauge ? gauge->value() : 0;
}

int HealthPotions() {
    const GoodsList& inventory = Goods::Instance().Inventory;
    int n = 0;
    for (ItemType kind : kHealthPotions) n += inventory.CountOf(kind);
    return n;
}

}  // namespace

void Autopilot::Install(engine::SceneManager& scenes) {
    scenes.addLoadedListener([](engine::Scene& scene) {
        // rfind starting at position 0 can match only at the very beginning, so this is a prefix
        // test.
        if (scene.name().rfind("FightMap", 0) != 0) return;
        engine::GameObject::create("Autopilot").addComponent<Autopilot>();
    });
}

void Autopilot::start() { mPotionsAtStart = HealthPotions(); }

int Autopilot::PotionsUsed() const {
    // Both kinds are counted together. Potions gained during the fight can make the difference
    // negative (3 at the start, 5 now gives -2), which is reported as 0.
    const int used = mPotionsAtStart - HealthPotions();
    return used > 0 ? used : 0;
}

// A missing hero record gives level 0 and a missing hero or bar gives health 0, so a line can be
// written even after the hero is gone. Health loses its fraction: 57.9 is written as 57.
std::string Autopilot::ResultLine(bool won) const {
    const Hero* record = Hero::Get(Team::Instance().ActiveHero);
    const HeroFight* hero = Fight::SelectedHero.get();
    const CharacterBar* bar = hero ? hero->mCharacterBar.get() : nullptr;
    const engine::ui::Slider* gauge = bar ? bar->mHealth.get() : nullptr;
    const int health = gauge ? static_cast<int>(gauge->value()) : 0;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(mElapsed));
    std::ostringstream line;
    line << "{\"mission\": " << Fight::MissionID << ", \"hero\": \"" << EnumName(Team::Instance().ActiveHero)
         << "\", \"level\": " << (record ? record->Level : 0) << ", \"won\": " << (won ? "true" : "false")
         << ", \"seconds\": " << seconds << ", \"health\": " << health << ", \"potions\": " << PotionsUsed() << "}";
    return line.str();
}

void Autopilot::report(bool won) {
    if (mReported) return;
    mReported = true;
    // A tap may still be held when the fight ends, and update() does nothing more once mReported
    // is set, so the release has to happen here.
    if (mPressed) mInput.release();
    const std::string line = ResultLine(won);
    std::cout << line << std::endl;
    engine::Log::info("Autopilot: " + line);
    engine::Engine::get().quit();
}

// A request beyond the array's six places is dropped. The longest sequence, drinkPotion's, takes
// four. The path must not be empty, since update() takes an empty path to mean a screen point.
void Autopilot::queue(std::string path) {
    if (mQueued >= static_cast<int>(mTaps.size())) return;
    mTaps[static_cast<std::size_t>(mQueued++)] = Tap{std::move(path), {}};
}

void Autopilot::queuePoint(engine::Vec2 point) {
    if (mQueued >= static_cast<int>(mTaps.size())) return;
    mTaps[static_cast<std::size_t>(mQueued++)] = Tap{{}, point};
}

void Autopilot::update() {
    if (mReported) return;
    const float dt = engine::Time::deltaTime();
    mElapsed += dt;
    Fight* fight = Fight::instance.get();
    if (!fight) return;
    // The outcome is tested before the time limit, so a fight that is decided in the frame the
    // limit passes keeps its real result. It counts as won when heroes remain in the fight's list.
    if (fight->IsFinished()) {
        report(!fight->mHero.empty());
        return;
    }
    if (mElapsed > kLongestFight) {
        report(false);
        return;
    }
    // A tap is a press held for one frame, then its release.
    if (mPressed) {
        mInput.release();
        mPressed = false;
        // With the press in frame 0 and the release in frame 1, frames 2 to 4 are waited out and
        // the next press comes in frame 5 at the earliest.
        mSettle = 3;
        return;
    }
    if (mSettle > 0) {
        --mSettle;
        return;
    }
    if (mNext < mQueued) {
        const Tap& tap = mTaps[static_cast<std::size_t>(mNext++)];
        if (tap.path.empty()) mInput.press(tap.point);
        else if (!mInput.press(tap.path)) {
            // The remaining taps are dropped too, because they build on this one: a Use button
            // means nothing if the inventory card before it could not be touched.
            mQueued = mNext = 0;  // the element is gone: think again
            return;
        }
        mPressed = true;
        if (mNext >= mQueued) mQueued = mNext = 0;
        return;
    }
    // This runs down only in frames without taps or waiting, so the pause between decisions starts
    // after the last tap has settled.
    mThink -= dt;
    if (mThink > 0) return;
    mThink = kThinkTime;
    if (HeroFight* hero = Fight::SelectedHero.get(); hero && hero->IsAlive()) decide(*hero);
}

// Fills three lists in step: index i is the same enemy in each, which lets decide() turn the index
// chosen from mFoes into a handle. Skipping an enemy must therefore skip it in all three.
void Autopilot::look(const HeroFight& hero) {
    mFoes.clear();
    mDistances.clear();
    mFoeHandles.clear();
    const Fight* fight = Fight::instance.get();
    if (!fight) return;
    const Vec3 at = hero.transform().position();
    for (const auto& h : fight->mEnemies) {
        const Enemy* e = h.get();
        if (!e || !e->IsAlive()) continue;
        const float distance = (e->transform().position() - at).length();
        mFoes.push_back({distance, HealthShown(*e), true});
        mDistances.push_back(distance);
        mFoeHandles.push_back(h);
    }
}

bool Autopilot::drinkPotion(HeroFight& hero) {
    if (mElapsed < mPotionReadyAt) return false;
    const GoodsList& inventory = Goods::Instance().Inventory;
    std::array<autopilot::PotionCard, 2> cards{};
    for (std::size_t k = 0; k < cards.size(); ++k)
        cards[k] = {kHealthPotions[k], inventory.CountOf(kHealthPotions[k]), inventory.IsUseLocked(kHealthPotions[k])};
    const ItemType kind = autopilot::PotionToDrink(HealthShare(hero), cards);
    if (kind == ItemType::None) return false;
    // The inventory's slot i is shown by the panel's element i.
    for (std::size_t i = 0; i < inventory.Size(); ++i) {
        if (inventory.At(i).Kind() != kind) continue;
        // Opens the inventory, picks the card, uses it and closes the inventory again; each tap
        // needs the screen the one before it left.
        queue("CanvasInterface/PanelFight/Left/Inventory");
        queue("CanvasInterface/PanelInventory/Items/#" + std::to_string(i));
        queue("CanvasInterface/PanelPreview/ButtonsHolder/UseButton");
        queue("CanvasInterface/PanelInventory/Close");
        // Taps take a few frames; do not ask again before the drink has shown on the bar.
        mPotionReadyAt = mElapsed + 1;
        return true;
    }
    return false;
}

void Autopilot::decide(HeroFight& hero) {
    if (hero.Stunned() || hero.Blocked()) return;
    look(hero);
    // Once a drink is queued nothing else may be added, or a skill or target tap would join the
    // same sequence.
    if (drinkPotion(hero)) return;
    const Character* target = hero.Target.get();
    if (!target || !target->IsAlive()) {
        const int choice = autopilot::ChooseTarget(mFoes);
        const Enemy* enemy = choice >= 0 ? mFoeHandles[static_cast<std::size_t>(choice)].get() : nullptr;
        const engine::Camera* camera = engine::Camera::main();
        if (enemy && camera) {
            // Aims half a unit above the enemy's own position, converted to the screen point the
            // tap needs.
            const Vec3 at = camera->worldToScreenPoint(enemy->transform().position() + Vec3{0, 0.5f, 0});
            queuePoint({at.x, at.y});
        }
        // Leaves even when no enemy could be tapped, so skills are considered only with a living
        // target.
        return;
    }
    if (hero.mUsingRoutine) return;  // a skill is under way: let it finish
    const Hero* record = hero.mHero;
    if (!record) return;
    autopilot::Situation situation;
    situation.healthShare = HealthShare(hero);
    situation.targetDistance = (target->transform().position() - hero.transform().position()).length();
    situation.nextHitImmune = hero.NextHitImmune;
    // A view of mDistances, not a copy: look() must not run again while the situation is in use.
    situation.enemies = mDistances;
    for (std::size_t i = 0; i < 3; ++i) {
        const ISkill* skill = record->Skill[i];
        if (!skill || skill->Level() < 0) continue;
        engine::GameObject* button = engine::Engine::get().scenes().find(kSkillButtons[i]);
        const SkillItem* item = button ? button->getComponent<SkillItem>() : nullptr;
        // The button must show this very skill, be visible and be unlocked; otherwise the tap
        // would do nothing or use a different skill.
        if (!item || !button->activeInHierarchy() || !item->Usable() || item->mSkill != skill) continue;
        if (!autopilot::Helps(skill->State(), situation)) continue;
        // One skill per decision, the lowest slot first: if the second and third would both help,
        // the second is tapped and the third is weighed again next time.
        queue(kSkillButtons[i]);
        return;
    }
}

}  // namespace game
