// A creature from its template set into a screenshot scene with its bar shown.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/creatures/CharacterBar.h"

namespace screens {

struct Standing {
    engine::GameObject* object = nullptr;  // null when the template is missing
    game::CharacterBar* bar = nullptr;     // null when the creature has no bar
};

// The template `path` standing at `at`, turned by `yaw` degrees, under `parent` (null: the
// scene root); its bar shows `level` and `health` of 100.
Standing StandCreature(const char* path, engine::Vec3 at, float yaw, engine::GameObject* parent, float health,
                       int level);

}  // namespace screens
