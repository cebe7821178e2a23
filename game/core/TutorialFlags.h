// The four switches of the first-play lesson that the village and the fights read: whether
// the lesson runs, whether goods may be dragged between slots, whether a tap elsewhere closes
// an item card, and whether creatures take damage. With no lesson running the lesson is
// inactive and the other three are on; the lesson drives them while it runs. Only whether the
// lesson runs is saved ("/Tutorial.json": {"IsActive":false}).
#pragma once

namespace game {

struct TutorialFlags {
    bool IsActive = false;
    bool CanDragItems = true;
    bool CanDeselectItemPreview = true;
    bool DamageInFight = true;

    static TutorialFlags& Instance() {
        static TutorialFlags flags;
        return flags;
    }

    template <class V>
    void visitFields(V& v) {
        v("IsActive", IsActive);
    }
};

}  // namespace game
