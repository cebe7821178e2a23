// The scene's object pool: creatures, missiles and effects are taken from it and given back
// to it instead of being made and destroyed. Idle objects wait, inactive, under the scene
// object "Pool" and serve a later request for a template of the same name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace game {

class PoolManager : public engine::Component {
public:
    // The pool of the running scene (empty when the scene has none).
    static inline engine::Handle<PoolManager> instance;

    engine::Handle<engine::GameObject> mPoolHandler;       // the scene object "Pool"
    std::vector<engine::Handle<engine::GameObject>> mPool;  // idle objects, oldest first

    // An object for `objectTemplate` (a template from Content::GetObject) under `parent`
    // at local `position` (world when there is no parent), scale 1 and no rotation, named
    // like the template: an idle one of that name (activated once placed), or a new copy
    // (placed after it was made and woken). nullptr when there is no template or no pool.
    static engine::GameObject* Create(const engine::Json* objectTemplate, engine::Vec3 position,
                                      engine::GameObject* parent);
    // The same with the given local scale, rotation (degrees) and name. A new copy is
    // deactivated after it was made, placed, and activated again.
    static engine::GameObject* Create(const engine::Json* objectTemplate, engine::Vec3 position, engine::Vec3 scale,
                                      engine::Vec3 rotation, engine::GameObject* parent, const std::string& name);
    // Places an object: parent, then local position, scale and rotation (degrees), and name.
    void Set(engine::GameObject& object, engine::GameObject* parent, engine::Vec3 position, engine::Vec3 scale,
             engine::Vec3 rotation, const std::string& name);
    // Gives an object back: under "Pool", inactive, last in the idle list.
    static void Destroy(engine::GameObject* object);

    // The name a template gives its objects.
    static std::string templateName(const engine::Json& objectTemplate);
    // The scale a template gives its objects.
    static engine::Vec3 templateScale(const engine::Json& objectTemplate);

protected:
    void awake() override;
    void onDestroy() override;

private:
    // The running pool for a request of `objectTemplate`; nullptr when there is no template,
    // or no pool (logged).
    static PoolManager* poolFor(const engine::Json* objectTemplate);
    // Takes the oldest idle object of that name out of the idle list.
    engine::GameObject* take(const std::string& templateName);
};

}  // namespace game
