/*
 * Hands out copies of templates and takes them back for reuse, matching them by name. awake adopts
 * the children of "Pool" as the first idle objects. Create takes an idle object or makes a new
 * copy, Destroy puts it back at the end of the list, and Reserve fills the list ahead of need.
 * These static calls reach the pool through `instance`, so the scene's PoolManager must be awake
 * before they can serve.
 */
#include "game/creatures/PoolManager.h"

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

std::string_view PoolManager::templateName(const Json& objectTemplate) {
    const auto it = objectTemplate.find("name");
    if (it != objectTemplate.end() && it->is_string()) return it->get_ref<const std::string&>();
    // Templates without a text name all share this one, and so share their idle objects and their
    // count too.
    return "GameObject";
}

Vec3 PoolManager::templateScale(const Json& objectTemplate) {
    Vec3 s = Vec3::one();
    engine::readField(objectTemplate, "scale", s);
    return s;
}

void PoolManager::awake() {
    // Set before the search for "Pool", so a scene without that object can still create and reuse
    // objects. Reserve then does nothing, and objects given back stay under the parent they had.
    instance = Handle<PoolManager>(this);
    mPool.clear();
    GameObject* pool = engine::Engine::get().scenes().find("Pool");
    mPoolHandler = Handle<GameObject>(pool);
    if (!pool) {
        engine::Log::warning("PoolManager: the scene has no object named Pool");
        return;
    }
    for (std::size_t i = 0; i < pool->childCount(); ++i) {
        mPool.emplace_back(pool->child(i));
        // Objects placed in the scene by hand count as made, so Reserve adds only what is still
        // lacking.
        countMade(pool->child(i)->name());
    }
}

void PoolManager::countMade(std::string_view name) {
    // Looked up without a key copy; only a name met for the first time allocates.
    for (auto& [made, count] : mMade)
        if (made == name) {
            ++count;
            return;
        }
    mMade.emplace_back(std::string(name), 1);
}

int PoolManager::Made(std::string_view name) const {
    for (const auto& [made, count] : mMade)
        if (made == name) return count;
    return 0;
}

void PoolManager::Reserve(const Json* objectTemplate, int count) {
    PoolManager* pool = poolFor(objectTemplate);
    GameObject* holder = pool ? pool->mPoolHandler.get() : nullptr;
    if (!holder) return;
    const std::string_view name = templateName(*objectTemplate);
    // Made is read once and `made` then keeps step with countMade. With 3 copies known and a count
    // of 5 it makes two; with 5 or more it makes none.
    for (int made = pool->Made(name); made < count; ++made) {
        GameObject& copy = engine::Templates::fromDescription(*objectTemplate, holder);
        // take finds idle objects by this name, so the copy must carry the template's.
        copy.setName(name);
        copy.setActive(false);
        pool->mPool.emplace_back(&copy);
        pool->countMade(name);
    }
}

void PoolManager::onDestroy() {
    // Another pool may have become `instance` since; only its own entry is cleared.
    if (instance.get() == this) instance.reset();
}

PoolManager* PoolManager::poolFor(const Json* objectTemplate) {
    if (!objectTemplate) return nullptr;
    PoolManager* pool = instance.get();
    // A missing pool is logged, while a missing template is answered with nullptr silently.
    if (!pool) engine::Log::error(std::string("PoolManager: no pool in the scene for ").append(templateName(*objectTemplate)));
    return pool;
}

GameObject* PoolManager::take(std::string_view name) {
    // Objects destroyed while idle leave dead handles behind. Removing them first means that each
    // handle read below leads to a live object.
    std::erase_if(mPool, [](const Handle<GameObject>& h) { return !h.alive(); });
    for (std::size_t i = 0; i < mPool.size(); ++i) {
        GameObject* o = mPool[i].get();
        // An object that is switched on counts as in use even while it is listed, for example an
        // active child of "Pool" adopted by awake.
        if (o->name() != name || o->activeSelf()) continue;
        // Erasing in place keeps the rest in order, so the oldest idle object is still found
        // first.
        mPool.erase(mPool.begin() + static_cast<std::ptrdiff_t>(i));
        return o;
    }
    return nullptr;
}

GameObject* PoolManager::Create(const Json* objectTemplate, Vec3 position, GameObject* parent) {
    PoolManager* pool = poolFor(objectTemplate);
    if (!pool) return nullptr;
    const std::string_view name = templateName(*objectTemplate);
    if (GameObject* idle = pool->take(name)) {
        // Placed while still inactive, so its enable hooks already see the new parent and
        // position. The scale is set to 1 whatever the template says; a caller that wants the
        // template's scale passes templateScale to the other Create.
        pool->Set(*idle, parent, position, Vec3::one(), Vec3::zero(), name);
        idle->setActive(true);
        return idle;
    }
    // A new copy is left as it was made: awake and enabled where the template put it, then placed.
    GameObject& fresh = engine::Templates::fromDescription(*objectTemplate, parent);
    pool->countMade(name);
    pool->Set(fresh, parent, position, Vec3::one(), Vec3::zero(), name);
    return &fresh;
}

GameObject* PoolManager::Create(const Json* objectTemplate, Vec3 position, Vec3 scale, Vec3 rotation,
                                GameObject* parent, std::string_view name) {
    PoolManager* pool = poolFor(objectTemplate);
    if (!pool) return nullptr;
    // The search goes by the template's name, not by `name`, which is only what the object is
    // called once placed. The count below uses the template's name as well, so that Reserve and
    // Made agree with it.
    GameObject* object = pool->take(templateName(*objectTemplate));
    if (!object) {
        pool->countMade(templateName(*objectTemplate));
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
                      std::string_view name) {
    // The parent comes first because the values that follow are local and are meant relative to
    // the new parent.
    object.setParent(parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalScale(scale);
    object.transform().setLocalEulerAngles(rotation);
    object.setName(name);
}

// Does nothing for null or for an object already being destroyed. Without a pool the object is
// only switched off where it stands and is not kept for reuse.
void PoolManager::Destroy(GameObject* object) {
    PoolManager* pool = instance.get();
    if (!object || object->isDestroying()) return;
    if (!pool) {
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
