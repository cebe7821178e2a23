// The locked chest found in the mine: its lock (Lockpicking, on the child "Lock") to be picked
// for gold. Each time the lock opens the chest shows itself open with the gold it held
// ("Reward/Count"), until the lock is ready again. Closed by its own close control.
//
// Expected children: "Chest" (the closed chest's picture, shown open by "ChestOpen"), "Lock",
// "Reward" with its "Count", and "Close".
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/services/Lockpicking.h"
#include "game/ui/Panel.h"

namespace game {

class PanelChest : public Panel {
public:
    engine::Handle<Lockpicking> mLock;

    void Show() override;
    // The gold of the last opening while the chest stands open, else 0.
    int ShownReward() const { return shownReward_; }

protected:
    void Awake() override;

private:
    void Opened(int gold);
    void ShowClosed();
    engine::Routine CloseAgain();

    engine::Handle<engine::GameObject> mClosed;
    engine::Handle<engine::GameObject> mOpen;
    engine::Handle<engine::GameObject> mReward;
    engine::Handle<engine::ui::Text> mRewardCount;
    int shownReward_ = 0;
};

}  // namespace game
