// The tutorial's saved state ("/Tutorial.json"): only whether it is running. The tutorial
// sets IsActive when it starts a new game's lessons and clears it when they end; with no
// tutorial in the game it stays false, and the whole state is saved.
//
//     {"IsActive":false}
#pragma once

namespace game {

struct TutorialRecord {
    bool IsActive = false;

    static TutorialRecord& Instance();

    template <class V>
    void visitFields(V& v) {
        v("IsActive", IsActive);
    }
};

}  // namespace game
