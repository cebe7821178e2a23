/*
 * Puts a wave's enemies on the battle map one at a time. SpawnWave runs Spawn as a routine, which
 * calls SpawnEnemy for each record, and that draws a place from GetRandomPlace. The count
 * mSpawning ties this to the fight: while it is above zero the wave does not count as destroyed,
 * even if every enemy so far is dead.
 */
#include "game/combat/EnemyGenerator.h"

#include "engine/behaviour/GraphOwner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/combat/Enemy.h"
#include "game/combat/FightRoster.h"
#include "game/core/Content.h"
#include "game/core/EnumNames.h"
#include "game/creatures/PoolManager.h"

namespace game {

void EnemyGenerator::awake() {
    mPlaces.clear();
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) mPlaces.emplace_back(gameObject().child(i));
}

engine::GameObject* EnemyGenerator::GetRandomPlace() {
    std::erase_if(mRandomPlace, [](const auto& h) { return !h.get(); });
    // With three places the first three calls use each once and the fourth refills the list, so
    // the place used last may come up again at once.
    if (mRandomPlace.empty()) mRandomPlace = mPlaces;
    if (mRandomPlace.empty()) return nullptr;
    const int index = engine::Random::range(0, static_cast<int>(mRandomPlace.size()));
    engine::GameObject* place = mRandomPlace[static_cast<std::size_t>(index)].get();
    mRandomPlace.erase(mRandomPlace.begin() + index);
    return place;
}

Enemy* EnemyGenerator::SpawnEnemy(EnemyType type, int level) {
    const std::string name = EnumName(type);
    const engine::Json* objectTemplate = Content::GetObject("Enemy/" + name);
    if (!objectTemplate) return nullptr;  // the lookup has said what is missing
    engine::GameObject* object = PoolManager::Create(objectTemplate, transform().position(),
                                                     PoolManager::templateScale(*objectTemplate), {0, 0, 0}, nullptr, name);
    Enemy* enemy = object ? object->getComponent<Enemy>() : nullptr;
    if (!enemy) return nullptr;
    // Set comes before the graph starts, so the graph begins with the new level, and before the
    // warp, which needs the agent Set turns on.
    enemy->Set(level);
    if (engine::GraphOwner* graph = enemy->mGraph.get()) graph->startBehaviour();
    if (engine::GameObject* place = GetRandomPlace()) {
        const engine::Vec3 at = place->transform().position();
        engine::NavMeshAgent* agent = enemy->NavigationAgent.get();
        if (!agent || !agent->isActiveAndEnabled() || !agent->warp(at)) enemy->transform().setPosition(at);
    }
    if (FightRoster* fight = FightRoster::instance.get()) fight->AddEnemy(*enemy);
    return enemy;
}

void EnemyGenerator::SpawnWave(std::shared_ptr<Wave> wave, bool randomLevel) {
    startRoutine(Spawn(std::move(wave), randomLevel));
}

engine::Routine EnemyGenerator::Spawn(std::shared_ptr<Wave> wave, bool randomLevel) {
    if (!wave) co_return;
    ++mSpawning;
    for (MissionEnemy& record : wave->Enemies) {
        co_await engine::Wait(kSpawnInterval);
        // Looked up again after each wait, since the fight may have ended meanwhile.
        const FightRoster* fight = FightRoster::instance.get();
        if (fight && fight->IsFinished()) break;
        if (randomLevel) {
            const int from = fight ? fight->StartHeroLevel : 1;
            // The upper bound is exclusive: a hero level of 4 gives 4 or 5.
            record.Level = engine::Random::range(from, from + 2);
        }
        SpawnEnemy(record.Type, record.Level);
    }
    // onDisable may have zeroed the count already; below zero it would hide a later wave's
    // spawning.
    if (mSpawning > 0) --mSpawning;
    // Enemies killed while the wave was still spawning did not end it; the wave ends now
    // when everything it spawned is already dead.
    if (FightRoster* fight = FightRoster::instance.get(); fight && !fight->IsFinished()) fight->SetNextWave();
}

}  // namespace game
