// What the creatures know of a running fight: whether it has ended (then nothing deals damage
// any more) and which creatures are its heroes (an enemy's bar keeps clear of theirs). The
// fight's roster derives from it; the state of the running battle scene is `running`, empty
// outside a fight and once its scene has ended.
#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game {

class Character;

class FightState : public engine::Component {
public:
    static inline engine::Handle<FightState> running;

    // Latched: once ended, nothing deals damage and nothing more spawns.
    bool IsFinished() const { return mFinished; }
    void Finish() { mFinished = true; }

    // The heroes standing in the fight, living ones first in the order they joined.
    virtual std::size_t HeroCount() const { return 0; }
    virtual const Character* HeroAt(std::size_t) const { return nullptr; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool mFinished = false;
};

}  // namespace game
