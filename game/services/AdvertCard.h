// The local advert service's "video": a full-screen card with one hint about play over a
// picture of the game, drawn at random from the card's hints, a countdown of VideoSeconds
// and a close control. Played to the end it tells the service the video was watched; closed
// early (the close control, or the back key) it tells it the video was left, which pays
// nothing. It comes up silently over everything, leaving the dimming layer where it is.
//
// Expected children: "Hints" whose children each hold an "Art" picture and a "Text";
// "Countdown" with the radial "Ring" and the "Seconds" left; the button "Close".
#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Panel.h"

namespace game {

class AdvertCard : public Panel {
public:
    static constexpr float VideoSeconds = 15.0f;
    // How much the picture grows while the video plays (a slow push in).
    static constexpr float ArtZoom = 0.12f;

    // Shows the card from the start; `ended(watched)` runs once when it goes.
    void Play(std::function<void(bool watched)> ended);
    // Forgets the listener (its service is gone); the card still plays to its end.
    void Forget() { ended_ = nullptr; }

    int ShownHint() const { return hint_; }
    float SecondsLeft() const { return secondsLeft_; }
    engine::ui::Button* CloseControl() override { return Usable(mClose.get()); }

protected:
    void Awake() override;

private:
    engine::Routine Countdown();
    void End(bool watched);
    void ShowSecondsLeft(float seconds);

    engine::Handle<engine::ui::Button> mClose;
    engine::Handle<engine::ui::Image> mRing;
    engine::Handle<engine::ui::Text> mSeconds;
    std::vector<engine::Handle<engine::GameObject>> hints_;
    std::function<void(bool)> ended_;
    engine::RoutineHandle countdown_;
    engine::TweenHandle zoom_;
    int hint_ = -1;
    int shownWhole_ = -1;
    float secondsLeft_ = 0;
};

}  // namespace game
