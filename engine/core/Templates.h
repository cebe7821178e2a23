// Object templates: object trees described in content files and instantiated as deep
// copies, and deep copies of live objects.
//
// Description format (scene files hold a list of these under "objects"):
//   { "name": "Anvil", "active": true,
//     "template": "UI/Item",               // optional: start from the template "Objects/UI/Item"
//     "position": [x, y, z], "rotation": [x, y, z] (degrees), "scale": [x, y, z],
//     "components": [ { "type": "Collider", ...properties } ],
//     "children": [ ...descriptions... ],
//     "edit": [ { "path": "Child/Grandchild", ...same keys, applied to that descendant } ] }
// A component entry whose type the object already has (from its template) updates that
// component's properties instead of adding a second one. Faults (a field of the wrong type, a
// missing template, a template cycle, an unknown or twice-listed component, objects nested
// deeper than 128 levels) are reported as content problems naming the file and the object;
// the rest of the tree is still built.
#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

class Templates {
public:
    // Instantiates the template at the resource path "Objects/<path>"; nullptr when missing
    // (logged by the caller, which knows what it asked for).
    static GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);
    static GameObject* instantiate(std::string_view path, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    // Builds and wakes an object from a description; `source` names it in problems.
    static GameObject& fromDescription(const Json& description, GameObject* parent = nullptr,
                                       std::string_view source = "an object description");
    // A deep copy of a live object, placed under `parent` (null: a root of the original's scene).
    static GameObject& copy(const GameObject& original, GameObject* parent = nullptr);
    static bool exists(std::string_view path);

    // Builds an object into `scene` under `parent` without waking it (scene loading).
    static GameObject& buildAsleep(const Json& description, GameObject* parent, Scene& scene,
                                   std::string_view source = "an object description");
    static void wake(GameObject& object);
};

}  // namespace engine
