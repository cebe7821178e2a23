/*
 * Recycles scene objects by name. Create asks take for an idle object named like the template and
 * builds a new copy when there is none; Set places either kind, and Destroy switches an object off
 * and lists it in mPool again. The static calls go through instance, which awake fills, so a
 * request made without a pool gets nullptr. An object in use is not in the list, so its user has
 * to hand it back through Destroy.
 */
#include "game/combat/PoolManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

namespace game {

using engine::GameObject;
using engine::Handle;
using engine::Json;
using engine::Vec3;

std::string PoolManager::templateName(const Json& objectTemplate) {
    std::string name = "GameObject";
    engine::readField(objectTemplate, "name", name);
    return name;
}

Vec3 PoolManager::templateScale(const Json& objectTemplate) {
    Vec3 s = Vec3::one();
    engine::readField(objectTemplate, "scale", s);
    return s;
}

// The children of "Pool" become the first idle stock. Without that object the pool still serves
// requests, because instance is already set; Destroy then leaves objects under the parent they
// have.
void PoolManager::awake() {
    instance = Handle<PoolManager>(this);
    mPool.clear();
    GameObject* pool = engine::Engine::get().scenes().find("Pool");
    mPoolHandler = Handle<GameObject>(pool);
    if (!pool) {
        engine::Log::warning("PoolManager: the scene has no object named Pool");
        return;
    }
    for (std::size_t i = 0; i < pool->childCount(); ++i) mPool.emplace_back(pool->child(i));
}

void PoolManager::onDestroy() {
    // Another pool may have taken over instance before this one goes, and its entry must stay.
    if (instance.get() == this) instance.reset();
}

PoolManager* PoolManager::poolFor(const Json* objectTemplate) {
    if (!objectTemplate) return nullptr;
    PoolManager* pool = instance.get();
    if (!pool) engine::Log::error("PoolManager: no pool in the scene for " + templateName(*objectTemplate));
    return pool;
}

GameObject* PoolManager::take(const std::string& name) {
    // Dead handles are removed first because the loop below uses get() without a null check.
    std::erase_if(mPool, [](const Handle<GameObject>& h) { return !h.alive(); });
    for (std::size_t i = 0; i < mPool.size(); ++i) {
        GameObject* o = mPool[i].get();
        // Entries that are switched on are passed over, since awake lists the children of "Pool"
        // whether or not they are active.
        if (o->name() != name || o->activeSelf()) continue;
        mPool.erase(mPool.begin() + static_cast<std::ptrdiff_t>(i));
        return o;
    }
    return nullptr;
}

GameObject* PoolManager::Create(const Json* objectTemplate, Vec3 position, GameObject* parent) {
    PoolManager* pool = poolFor(objectTemplate);
    if (!pool) return nullptr;
    const std::string name = templateName(*objectTemplate);
    if (GameObject* idle = pool->take(name)) {
        // Placed while still inactive, so that whatever runs on activation finds the object at its
        // new place.
        pool->Set(*idle, parent, position, Vec3::one(), Vec3::zero(), name);
        idle->setActive(true);
        return idle;
    }
    // A new copy is left as it was made: awake and enabled where the template put it, then placed.
    GameObject& fresh = engine::Templates::fromDescription(*objectTemplate, parent);
    pool->Set(fresh, parent, position, Vec3::one(), Vec3::zero(), name);
    return &fresh;
}

GameObject* PoolManager::Create(const Json* objectTemplate, Vec3 position, Vec3 scale, Vec3 rotation,
                                GameObject* parent, const std::string& name) {
    PoolManager* pool = poolFor(objectTemplate);
    if (!pool) return nullptr;
    // The search goes by the template's name, but Set then gives the object `name`. If the two
    // differ, it is found later only for a template called `name`.
    GameObject* object = pool->take(templateName(*objectTemplate));
    if (!object) {
        // A new copy is switched off, placed, then switched on again, so its enable hooks
        // run once more where it belongs.
        object = &engine::Templates::fromDescription(*objectTemplate, parent);
        object->setActive(false);
    }
    pool->Set(*object, parent, position, scale, rotation, name);
    object->setActive(true);
    return object;
}

void PoolManager::Set(GameObject& object, GameObject* parent, Vec3 position, Vec3 scale, Vec3 rotation,
                      const std::string& name) {
    // The parent comes first because the local values are measured against it.
    object.setParent(parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(scale);
    object.transform().setLocalEulerAngles(rotation);
    object.setName(name);
}

void PoolManager::Destroy(GameObject* object) {
    PoolManager* pool = instance.get();
    if (!object || object->isDestroying()) return;
    if (!pool) {
        // With no list to join, the object is only switched off and will not be reused.
        object->setActive(false);
        return;
    }
    GameObject* holder = pool->mPoolHandler.get();
    if (holder && object->parent() != holder) object->setParent(holder);
    object->setActive(false);
    // Given back twice (two hits on a dying missile): keep one entry.
    for (const auto& h : pool->mPool)
        if (h.get() == object) return;
    pool->mPool.emplace_back(object);
}

}  // namespace game
