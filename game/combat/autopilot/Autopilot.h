// Plays a fight by itself the way a sensible player would, through the same taps a player
// makes: when its hero has no living target it taps the weakest enemy upon him, else the
// nearest one; it touches a skill button when that skill is ready and would help, and below
// a third of health opens the inventory, touches a health potion and its Use button (the
// choices themselves are in AutopilotRules.h). Once the fight has ended it
// writes one line of JSON on standard output and ends the run:
//
//   {"mission": 3, "hero": "Falgrim", "level": 4, "won": true, "seconds": 41.2, "health": 57, "potions": 1}
//
// (`emberdeep --mission N --autoplay`, also with --hunt; mission -1 is a hunt.)
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/interaction/ScriptedInput.h"
#include "game/combat/autopilot/AutopilotRules.h"

namespace engine {
class SceneManager;
}

namespace game {

class Enemy;
class HeroFight;

class Autopilot : public engine::Component {
public:
    // A fight longer than this is ended as lost (a hero that cannot win and cannot die).
    static constexpr float kLongestFight = 900;
    // Seconds between two decisions (a quick player's pace).
    static constexpr float kThinkTime = 0.2f;

    // From now on every battle map that loads gets an autopilot.
    static void Install(engine::SceneManager& scenes);

    // What the run writes when the fight has ended (or ran too long).
    std::string ResultLine(bool won) const;
    int PotionsUsed() const;
    bool Reported() const { return mReported; }

protected:
    void start() override;
    void update() override;

private:
    // One tap: the centre of an interface element at a path, or a point of the screen.
    struct Tap {
        std::string path;
        engine::Vec2 point;
    };
    // Notes where the standing enemies are and what their bars show.
    void look(const HeroFight& hero);
    void decide(HeroFight& hero);
    void queue(std::string path);
    void queuePoint(engine::Vec2 point);
    bool drinkPotion(HeroFight& hero);
    void report(bool won);

    engine::ScriptedInput mInput;
    std::vector<autopilot::Foe> mFoes;  // the standing enemies, as look() saw them
    std::vector<float> mDistances;
    std::vector<engine::Handle<Enemy>> mFoeHandles;
    std::array<Tap, 6> mTaps;
    int mQueued = 0;
    int mNext = 0;
    bool mPressed = false;
    int mSettle = 0;          // frames to wait before the next tap or decision
    float mThink = 0;
    float mElapsed = 0;
    float mPotionReadyAt = 0;  // fight seconds before which no new drink is started
    int mPotionsAtStart = 0;
    bool mReported = false;
};

}  // namespace game
