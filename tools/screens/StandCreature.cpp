/*
 * Creates a creature through the pool from its template, then looks for the bar on its "Canvas"
 * child and fills it in.
 */
#include "tools/screens/StandCreature.h"

#include "engine/ui/Slider.h"
#include "game/core/Content.h"
#include "game/creatures/PoolManager.h"

namespace screens {

Standing StandCreature(const char* path, engine::Vec3 at, float yaw, engine::GameObject* parent, float health,
                       int level) {
    using game::PoolManager;
    const engine::Json* prefab = game::Content::GetObject(path);
    if (!prefab) return {};
    Standing s;
    s.object = PoolManager::Create(prefab, at, PoolManager::templateScale(*prefab), {0, yaw, 0}, parent,
                                   PoolManager::templateName(*prefab));
    engine::GameObject* canvas = s.object ? s.object->find("Canvas") : nullptr;
    s.bar = canvas ? canvas->getComponent<game::CharacterBar>() : nullptr;
    // Without a canvas or bar the creature still stands in the scene, so callers must check bar
    // separately from object.
    if (!s.bar) return s;
    s.bar->Set([] {}, s.object);
    s.bar->SetCanvasVisible(true);
    s.bar->SetLevel(level);
    // A bar may lack a health slider; otherwise health 35 shows as 35 of 100.
    if (auto* h = s.bar->mHealth.get()) {
        h->setMaxValue(100);
        h->setValue(health);
    }
    return s;
}

}  // namespace screens
