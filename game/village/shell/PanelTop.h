// The village's top bar: the player's diamonds and gold. It refreshes after every change of
// money, bouncing the counter that changed.
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/CounterAnimation.h"
#include "game/ui/Panel.h"

namespace game {

class PanelTop : public Panel {
public:
    engine::Handle<engine::ui::Text> mDiamond;
    engine::Handle<engine::ui::Text> mGold;
    engine::Handle<CounterAnimation> mDiamondAnimator;
    engine::Handle<CounterAnimation> mGoldAnimator;

    void Refresh(bool animGold, bool animDiamonds);

protected:
    // Stays as the scene shows it: only looks up its parts.
    void Awake() override;
    void Start() override;

private:
    // The bar of the scene loaded last; the money hook refreshes it.
    static inline engine::Handle<PanelTop> shown_;
};

}  // namespace game
