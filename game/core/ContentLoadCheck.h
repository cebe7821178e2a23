// The second half of the content check: builds, without waking, everything the game can reach
// from its content files — the start-up scenes and every other scene, every object template,
// the run-long templates, the audio list, every animator and every material — so that each
// fault the engine reports while building them (a broken file, a missing template, a template
// cycle, an unknown component, a field of the wrong type) becomes a line of the check.
#pragma once

#include <string>
#include <vector>

namespace game {

// The scene the game opens first, and the village it hands over to.
inline constexpr const char* kFirstScene = "Loading";
inline constexpr const char* kVillageScene = "City";

// Appends one line per problem the collector of the running check does not already hear of
// (missing required files, scenes without objects). Needs a live engine; run it under an
// engine::ContentProblems::Collector, which gathers the rest.
void CheckLoadableContent(std::vector<std::string>& problems);

}  // namespace game
