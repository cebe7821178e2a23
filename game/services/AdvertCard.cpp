/*
 * Runs a timed card from Play to a single exit. Play picks a hint and starts the zoom and the
 * countdown; the close button and the countdown's end both lead to End, which hides the card and
 * reports whether it ran its full time. Both timers use unscaled time, so the game's time scale
 * does not affect them.
 */
#include "game/services/AdvertCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/ui/UiHelpers.h"

namespace game {

void AdvertCard::Awake() {
    Panel::Awake();
    mClose = engine::Handle(FindPart<engine::ui::Button>(gameObject(), "Close"));
    mRing = engine::Handle(FindPart<engine::ui::Image>(gameObject(), "Countdown/Ring"));
    mSeconds = engine::Handle(FindPart<engine::ui::Text>(gameObject(), "Countdown/Seconds"));
    if (engine::GameObject* holder = FindChild(gameObject(), "Hints"))
        for (std::size_t i = 0; i < holder->childCount(); ++i) hints_.emplace_back(holder->child(i));
    if (auto* close = mClose.get())
        close->onClick.add([h = engine::Handle<AdvertCard>(this)] {
            if (AdvertCard* card = h.get()) card->End(false);
        });
}

void AdvertCard::Play(std::function<void(bool watched)> ended) {
    ended_ = std::move(ended);
    hint_ = hints_.empty() ? -1 : engine::Random::range(0, static_cast<int>(hints_.size()));
    for (std::size_t i = 0; i < hints_.size(); ++i)
        if (engine::GameObject* hint = hints_[i].get()) hint->setActive(static_cast<int>(i) == hint_);
    zoom_.kill();
    if (hint_ >= 0)
        if (engine::GameObject* art = hints_[static_cast<std::size_t>(hint_)]->find("Art")) {
            art->transform().setLocalScale(engine::Vec3::one());
            zoom_ = engine::Tweens::scale(art->transform(), 1 + ArtZoom, VideoSeconds).setEase(engine::Ease::Linear).setUnscaled();
        }
    // No countdown value equals -1, so the first ShowSecondsLeft is sure to write the text.
    shownWhole_ = -1;
    ShowSecondsLeft(VideoSeconds);
    ShowSilent();
    // Without this, a second Play would leave the earlier countdown running, and it would end the
    // new showing too soon.
    stopRoutine(countdown_);
    countdown_ = startRoutine(Countdown());
}

engine::Routine AdvertCard::Countdown() {
    const double end = engine::Time::unscaledTime() + VideoSeconds;
    for (;;) {
        co_await engine::NextFrame();
        const float left = static_cast<float>(end - engine::Time::unscaledTime());
        if (left <= 1e-4f) break;
        ShowSecondsLeft(left);
    }
    // Cleared first, so that End does not stop the routine it is being called from.
    countdown_ = {};
    End(true);
}

void AdvertCard::ShowSecondsLeft(float seconds) {
    secondsLeft_ = seconds > 0 ? seconds : 0;
    if (auto* ring = mRing.get()) ring->setFillAmount(secondsLeft_ / VideoSeconds);
    // Rounds up, so 14.2 shows 15; the small offset makes 14.00005 show 14 and not 15.
    const int whole = static_cast<int>(std::ceil(secondsLeft_ - 1e-4f));
    if (whole == shownWhole_) return;
    shownWhole_ = whole;
    if (auto* text = mSeconds.get()) text->setText(std::to_string(whole));
}

void AdvertCard::End(bool watched) {
    if (!IsShown()) return;
    stopRoutine(countdown_);
    zoom_.kill();
    ShowSecondsLeft(0);
    HideSilent();
    // ended_ is emptied before the call, so the callback may call Play again without its new
    // listener being wiped.
    if (auto ended = std::exchange(ended_, nullptr)) ended(watched);
}

}  // namespace game
