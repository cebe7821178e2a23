// Notices for the player that wait until the village or the world map is on screen (a save
// file kept aside, saves that failed or cannot be made). They are shown one after another in
// the scene's message box; each names its text by key and up to two values for its "(X1)"
// and "(X2)", so it is shown in the language the player has when it comes up. A notice is
// shown once per run: posting the same one again (same key and values) adds nothing.
#pragma once

#include <optional>
#include <string>

#include "game/core/text/TranslateState.h"

namespace game {

struct Notice {
    TranslateState Text = TranslateState::None;
    std::string First;   // "(X1)"
    std::string Second;  // "(X2)"

    bool operator==(const Notice&) const = default;
};

class Notices {
public:
    // Queues the notice unless the same one has been posted before in this run.
    static void Post(Notice notice);
    // The oldest notice not yet shown, taken off the queue.
    static std::optional<Notice> Take();
    static bool Waiting();
    // The notice's text in the current language.
    static std::string TextOf(const Notice& notice);
    // Forgets every notice, shown or not (a test's fresh run).
    static void Reset();
};

}  // namespace game
