/*
 * Shows one warning line at a time through the latest instance: ShowWarning resets the label and
 * starts the play routine, which drives its opacity and finally hides it. Unscaled time keeps the
 * fades independent of the game's time scale.
 */
#include "game/ui/WarningText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/UiHelpers.h"

namespace game {

void WarningText::load(const engine::Json& props) { engine::readField(props, "text", textPath_); }

void WarningText::awake() {
    instance = engine::Handle(this);
    _warning = engine::Handle(FindPart<engine::ui::Text>(gameObject(), textPath_));
    Hide();
}

bool WarningText::IsShown() const {
    const engine::ui::Text* t = _warning.get();
    return t && t->gameObject().activeSelf();
}

void WarningText::Hide() {
    stopRoutine(playing_);
    if (engine::ui::Text* t = _warning.get()) t->gameObject().setActive(false);
}

void WarningText::ShowWarning(const std::string& warning) {
    WarningText* w = instance.get();
    if (!w) return;
    engine::ui::Text* t = w->_warning.get();
    if (!t) return;
    // The earlier showing must stop first, or two routines would write the same opacity.
    w->stopRoutine(w->playing_);
    t->gameObject().setActive(true);
    t->setText(warning);
    t->color.a = 0;
    if (w->isActiveAndEnabled()) w->playing_ = w->startRoutine(w->play());
}

engine::Routine WarningText::play() {
    auto alpha = [this](float a) {
        if (engine::ui::Text* t = _warning.get()) t->color.a = a;
    };
    for (float t = 0; t < kFadeIn;) {
        co_await engine::NextFrame();
        t += engine::Time::unscaledDeltaTime();
        // Halfway, 0.1 s of 0.2 s gives 0.5; the clamp holds 1 when a long frame overshoots.
        alpha(engine::clamp01(t / kFadeIn));
    }
    co_await engine::WaitRealtime(kStay);
    for (float t = 0; t < kFadeOut;) {
        co_await engine::NextFrame();
        t += engine::Time::unscaledDeltaTime();
        alpha(1 - engine::clamp01(t / kFadeOut));
    }
    // Cleared before Hide, whose stopRoutine would otherwise be handed the routine that is still
    // running here.
    playing_ = {};
    Hide();
}

}  // namespace game
