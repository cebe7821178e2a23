// The scene's object pool: creatures, missiles and effects are taken from it and given back
// to it instead of being made and destroyed. Idle objects wait, inactive, under the scene
// object "Pool" and serve a later request for a template of the same name.
#pragma once

#include <string>
#include <string_view>
#include <utility>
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
                                      engine::Vec3 rotation, engine::GameObject* parent, std::string_view name);
    // Places an object: parent, then local position, scale and rotation (degrees), and name.
    void Set(engine::GameObject& object, engine::GameObject* parent, engine::Vec3 position, engine::Vec3 scale,
             engine::Vec3 rotation, std::string_view name);
    // Gives an object back: under "Pool", inactive, last in the idle list.
    static void Destroy(engine::GameObject* object);
    // Makes idle copies of a template until at least `count` of them exist (idle or in
    // use), so that the busiest moment of a fight finds them ready instead of making them
    // in the middle of a frame. A copy is made as a used one comes back: woken, then
    // switched off under "Pool".
    static void Reserve(const engine::Json* objectTemplate, int count);
    // How many copies of a template this pool has made or found (idle or in use).
    int Made(std::string_view templateName) const;

    // The name a template gives its objects (a view into the template).
    static std::string_view templateName(const engine::Json& objectTemplate);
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
    engine::GameObject* take(std::string_view templateName);
    // Counts one more copy of that name.
    void countMade(std::string_view templateName);

    std::vector<std::pair<std::string, int>> mMade;  // copies per template name (a handful of names)
};

}  // namespace game
