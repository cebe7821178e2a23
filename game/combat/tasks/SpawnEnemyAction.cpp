// A summon: an enemy of the graph's kind appears at the spawn point and fights like one of
// the wave.
#include "engine/behaviour/GraphOwner.h"
#include "engine/behaviour/TaskTypes.h"
#include "engine/core/GameObject.h"
#include "game/combat/Enemy.h"
#include "game/combat/FightRoster.h"
#include "game/core/Content.h"
#include "game/core/EnemyType.h"
#include "game/creatures/PoolManager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Parameter;

// Everything happens in onExecute, so the task ends in the call that starts it, and it succeeds
// only once the new enemy has its level and has been offered to the fight.
class SpawnEnemyAction : public engine::ActionTask {
    Parameter<EnemyType> type_{EnemyType::Goblin};
    Parameter<Handle<GameObject>> spawnPoint_;
    Parameter<int> level_{0};
    void declare(engine::TaskParameters& p) override {
        p.add("Type", type_);
        p.add("SpawnPoint", spawnPoint_);
        p.add("Level", level_);
    }
    void onExecute() override {
        FightRoster* fight = FightRoster::instance.get();
        // No summons once the fight has ended: nothing more may join it.
        if (fight && fight->IsFinished()) return endAction(false);
        const GameObject* point = spawnPoint_.value().get();
        const std::string name = EnumName(type_.value());
        // The kind's enum name is also its template's name: Goblin is looked up as Enemy/Goblin,
        // which GetObject finds under Objects. The pool gets the bare name below.
        const engine::Json* objectTemplate = Content::GetObject("Enemy/" + name);
        if (!point || !objectTemplate) return endAction(false);
        GameObject* object = PoolManager::Create(objectTemplate, point->transform().position(),
                                                 PoolManager::templateScale(*objectTemplate), {0, 0, 0}, nullptr, name);
        Enemy* enemy = object ? object->getComponent<Enemy>() : nullptr;
        if (!enemy) return endAction(false);
        // The level is handed over before the graph starts and before the roster learns of the
        // enemy, so neither meets it without one.
        enemy->Set(level_.value());
        if (engine::GraphOwner* graph = enemy->mGraph.get()) graph->startBehaviour();
        // Without a roster the summon still goes ahead; the enemy is simply counted by no fight.
        if (fight) fight->AddEnemy(*enemy);
        endAction(true);
    }
};

}  // namespace

void registerSpawnTasks() { engine::TaskTypes::addAction<SpawnEnemyAction>("SpawnEnemyAction"); }

}  // namespace game
