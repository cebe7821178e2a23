// The skill card of the heroes' panels: the preview card opened for a skill (with or without
// its upgrade offer), and the information box for a skill already at its last rank.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game {

class ISkill;

struct SkillCard {
    // Opens the preview card for `skill` next to `element`: with the Upgrade offer when `buy`,
    // only the name and description when `nameAndUseOnly`.
    static void Open(engine::GameObject& element, ISkill& skill, bool buy, bool nameAndUseOnly);
    // Closes the card without touching the dimming layer.
    static void Close();
    // Shows `text` in the information box.
    static void Info(const std::string& text);
};

}  // namespace game
