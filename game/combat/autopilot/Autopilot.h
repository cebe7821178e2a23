// Plays a fight by itself the way a sensible player would, through the same taps a player
// makes: it taps the nearest enemy it sees when its hero has no living target, touches a
// skill button when that skill is ready and would help, and below a third of health opens
// the inventory, touches a health potion and its Use button. Once the fight has ended it
// writes one line of JSON on standard output and ends the run:
//
//   {"mission": 3, "hero": "Falgrim", "level": 4, "won": true, "seconds": 41.2, "health": 57, "potions": 1}
//
// (`emberdeep --mission N --autoplay`, also with --hunt; mission -1 is a hunt.)
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/interaction/ScriptedInput.h"

namespace engine {
class SceneManager;
}

namespace game {

class HeroFight;
class ISkill;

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

    // Whether using `skill` now would help the hero (exposed for tests).
    static bool Helps(const ISkill& skill, const HeroFight& hero);

protected:
    void start() override;
    void update() override;

private:
    // One tap: the centre of an interface element at a path, or a point of the screen.
    struct Tap {
        std::string path;
        engine::Vec2 point;
    };
    void decide(HeroFight& hero);
    void queue(std::string path);
    void queuePoint(engine::Vec2 point);
    bool drinkPotion(HeroFight& hero);
    void report(bool won);

    engine::ScriptedInput mInput;
    std::array<Tap, 6> mTaps;
    int mQueued = 0;
    int mNext = 0;
    bool mPressed = false;
    int mSettle = 0;          // frames to wait before the next tap or decision
    float mThink = 0;
    float mElapsed = 0;
    float mPotionReadyAt = 0;  // fight seconds at which a potion may be drunk again
    int mPotionsAtStart = 0;
    bool mReported = false;
};

}  // namespace game
