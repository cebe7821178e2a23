// Pool sample: a battle map's pool gives out goblins, floating damage numbers and hit
// sparks, takes them back, and hands the same objects out again; the numbers return on
// their own after a second. Set up, a loop of frames that prints what is in use and idle,
// tear down.
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "game/GameSetup.h"
#include "game/core/Content.h"
#include "game/creatures/Damage.h"
#include "game/creatures/PoolManager.h"

int main() {
    using namespace engine;
    using game::PoolManager;
    game::registerComponents();
    Engine engine;
    engine.scenes().openEmpty("FightMapDesert");
    GameObject::create("Pool");
    GameObject::create("Manager").addComponent<PoolManager>();

    const Json* goblin = game::Content::GetObject("Enemy/Goblin");
    const Json* number = game::Content::GetObject("UI/CanvasDamage");
    const Json* sparks = game::Content::GetObject("ThrowEffect");
    if (!goblin || !number || !sparks) return 1;

    GameObject* first = PoolManager::Create(goblin, {0, 0, 0}, PoolManager::templateScale(*goblin), {}, nullptr, "Goblin");
    GameObject* reused = nullptr;
    for (int frame = 1; frame <= 150; ++frame) {
        if (frame % 20 == 0 && first) {
            // A hit on the goblin: a number and sparks from the pool.
            GameObject* n = PoolManager::Create(number, first->transform().position(), {0.01f, 0.01f, 0.01f}, {},
                                                nullptr, "CanvasDamage");
            if (n) n->getComponent<game::Damage>()->Set(static_cast<float>(frame / 4), first, frame % 40 == 0);
            PoolManager::Create(sparks, first->transform().position() + Vec3{0, 0.5f, 0}, nullptr);
        }
        if (frame == 100) PoolManager::Destroy(first);  // the goblin died and sank
        if (frame == 110) reused = PoolManager::Create(goblin, {5, 0, 2}, Vec3::one(), {0, 180, 0}, nullptr, "Goblin");
        engine.frame();
        if (frame % 10 == 0) {
            int idle = 0;
            for (const auto& h : PoolManager::instance->mPool) idle += h.alive();
            std::printf("frame %3d  idle in the pool %d\n", frame, idle);
        }
    }
    std::printf("the goblin came back %s\n", reused == first ? "as the same object" : "as a new copy");
    return reused == first && reused->transform().position() == Vec3(5, 0, 2) ? 0 : 1;
}
