// A small pool of interface rows made from object templates ("UI/BuyItem"): a returned row
// is switched off and kept, and the next request for the same template takes it back
// instead of building a new one. The rows belong to their scene; rows of a scene that has
// gone are forgotten.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace game {

class UiRowPool {
public:
    // A row of the template at "Objects/<path>" under `parent`, active, at the parent's
    // origin; nullptr (logged) when the template is missing.
    static engine::GameObject* Spawn(std::string_view templatePath, engine::GameObject& parent);
    // Switches the row off and keeps it for the next Spawn of its template.
    static void Despawn(engine::GameObject& row);
    // Rows waiting for reuse (tests).
    static std::size_t IdleCount();

private:
    struct Entry {
        engine::Handle<engine::GameObject> row;
        std::string templatePath;
        bool idle = false;
    };
    static std::vector<Entry>& entries();
    static void prune();
};

}  // namespace game
