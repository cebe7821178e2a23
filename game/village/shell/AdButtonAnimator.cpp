/*
 * Moves, fades and gently scales the advert button between a hidden and a shown state. awake
 * records the authored place and puts the button out; Play then kills running tweens and starts
 * new ones from the current position and alpha, so a state can interrupt the other midway. The
 * breathing starts only once the slide in has finished.
 */
#include "game/village/shell/AdButtonAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void AdButtonAnimator::load(const engine::Json& props) { engine::readField(props, "hiddenOffset", hiddenOffset_); }

engine::ui::RectTransform* AdButtonAnimator::Rect() const { return getComponent<engine::ui::RectTransform>(); }
engine::ui::CanvasGroup* AdButtonAnimator::Group() const { return getComponent<engine::ui::CanvasGroup>(); }

void AdButtonAnimator::awake() {
    if (engine::ui::RectTransform* rect = Rect()) {
        // The authored position is the shown place, so it is saved before the offset is added:
        // from (100, 50) the default offset puts the button at (-120, 50). The offset must be
        // loaded by then.
        place_ = rect->anchoredPosition;
        rect->anchoredPosition = place_ + hiddenOffset_;
    }
    if (engine::ui::CanvasGroup* group = Group()) {
        group->alpha = 0;
        group->blocksRaycasts = false;
        group->interactable = false;
    } else {
        engine::Log::warning("AdButtonAnimator: " + gameObject().path() + " needs a canvas group");
    }
}

void AdButtonAnimator::KillMotion() {
    move_.kill();
    fade_.kill();
    breath_.kill();
    // Breathing may be stopped at any size up to 1.06, so the scale is put back to 1.
    transform().setLocalScale(engine::Vec3::one());
}

int AdButtonAnimator::Plays(std::string_view state) const {
    if (state == "ShowAD") return shows_;
    if (state == "HideAD") return hides_;
    return 0;
}

void AdButtonAnimator::Play(std::string_view state) {
    engine::ui::RectTransform* rect = Rect();
    engine::ui::CanvasGroup* group = Group();
    // Rejected before anything is killed or counted, so an unknown name leaves the current motion
    // running.
    if (state != "ShowAD" && state != "HideAD") {
        engine::Log::warning("AdButtonAnimator: no state " + std::string(state));
        return;
    }
    KillMotion();
    state_ = std::string(state);
    const bool show = state == "ShowAD";
    ++(show ? shows_ : hides_);
    if (group) {
        // Touches switch at once, not at the end of the fade: a button sliding out can no longer
        // be pressed.
        group->blocksRaycasts = show;
        group->interactable = show;
        // The fade in takes half the slide, 0.225 of 0.45 seconds; the fade out lasts the full
        // 0.3.
        fade_ = engine::Tweens::to(*group, &group->alpha, show ? 1.0f : 0.0f, show ? ShowSeconds * 0.5f : HideSeconds);
    }
    if (!rect) return;
    const engine::Handle<engine::ui::RectTransform> r(rect);
    const engine::Vec2 to = show ? place_ : place_ + hiddenOffset_;
    move_ = engine::Tweens::to(
                *this, [r] { return r->anchoredPosition; },
                [r](engine::Vec2 p) {
                    if (auto* t = r.get()) t->anchoredPosition = p;
                },
                to, show ? ShowSeconds : HideSeconds)
                .setEase(show ? engine::Ease::OutBack : engine::Ease::InBack);
    if (show)
        move_.onComplete([h = engine::Handle<AdButtonAnimator>(this)] {
            AdButtonAnimator* a = h.get();
            // A hide started meanwhile has changed state_, and a hidden button must not breathe.
            if (!a || a->state_ != "ShowAD") return;
            // One cycle is 0.9 seconds up and 0.9 down, repeated without end until KillMotion.
            a->breath_ = engine::Tweens::scale(a->transform(), {BreathScale, BreathScale, 1}, BreathSeconds)
                             .setEase(engine::Ease::InOutSine)
                             .setLoops(-1, engine::LoopType::Yoyo);
        });
}

}  // namespace game
