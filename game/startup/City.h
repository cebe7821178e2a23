// The village's start-up component. Every time the village scene is entered it fills the
// static tables in their fixed order (the content registry first, the hero list last); the
// first time only, it also creates the objects that live for the whole run (the save component
// "@GameData", the tutorial "@Tutorial" and the player's notices "@Notices") and sets the frame
// rate and screen sleep.
// Before the village's first frame it applies the player record's language (so no label is
// ever blank, whatever the load finds) and asks for the saved game to be loaded.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace game {

class City : public engine::Component {
public:
    // Set the first time the village starts; never reset while the program runs.
    static bool SpecialTemplatesActive;

    // The run-long objects, the frame rate and the screen sleep, once per run: by the first
    // village, or by a fight opened straight from the command line.
    static void CreateRunObjects();

protected:
    void awake() override;
    void start() override;
};

// The loading scene's only component: opens the village before its first frame (or the
// battle map of a fight asked for on the command line, DirectFight).
class Loading : public engine::Component {
protected:
    void start() override;
};

}  // namespace game
