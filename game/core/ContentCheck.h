// The content check: loads the authored data through the content registry and tests it against
// what the game's flows rely on — one item record per goods kind, names and texts in every
// language, recipes that a station can work, a drop entry for every enemy kind, hunts and
// missions the world map can offer, and the rows the first-play lesson points at — and builds
// every scene, template, animator, material and the audio list (ContentLoadCheck.h), naming
// every fault found on the way. `emberdeep --check-content` prints its findings; the test
// suite runs it on the shipped data.
#pragma once

#include <string>
#include <vector>

namespace game {

// Runs Content::Init on the current engine's resources and returns one line per problem found
// (empty when the content is sound). Needs a live engine that has loaded nothing yet (what is
// already loaded is not read again, so its faults would go unreported).
std::vector<std::string> CheckContent();

}  // namespace game
