/*
 * Keeps a number within a range and shows it by stretching the anchors of a fill child and moving
 * those of a handle child. A pointer position becomes a fraction of the slider's screen width,
 * then a value, and ends in setValue(), which clamps, redraws and fires the change event. The
 * range setters take the same path, so narrowing the range can change the value and notify
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Slider::Slider() { interactable_ = false; }

void Slider::load(const Json& props) {
    Selectable::load(props);
    readField(props, "minValue", min_);
    readField(props, "maxValue", max_);
    readField(props, "wholeNumbers", whole_);
    readField(props, "fillRect", fillPath_);
    readField(props, "handleRect", handlePath_);
    float v = value_;
    // Stored directly, so loading fires no event; the limits and rounding mode must be read before
    // this clamp.
    if (readField(props, "value", v)) value_ = clampValue(v);
    else value_ = clampValue(value_);
}

void Slider::awake() {
    Selectable::awake();
    updateVisuals();
}

float Slider::clampValue(float v) const {
    // std::clamp needs its bounds in order, and minValue may be the larger one, which makes a
    // slider that runs backwards.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::setValue(float v, bool notify) {
    v = clampValue(v);
    if (v == value_) {
        // The fraction can change while the value stays: value 5 moves from 0.5 to 0.25 when the
        // range 0..10 becomes 0..20.
        updateVisuals();
        return;
    }
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    min_ = v;
    setValue(value_);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    setValue(value_);
}

void Slider::setWholeNumbers(bool w) {
    whole_ = w;
    setValue(value_);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0;
    return clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * clamp01(t)); }

void Slider::updateVisuals() {
    const float t = normalizedValue();
    if (GameObject* f = gameObject().find(fillPath_)) {
        RectTransform& r = rectOf(*f);
        r.anchorMin = {0, 0};
        r.anchorMax = {t, 1};
    }
    if (GameObject* h = gameObject().find(handlePath_)) {
        RectTransform& r = rectOf(*h);
        r.anchorMin = {t, 0};
        r.anchorMax = {t, 1};
    }
}

void Slider::setFromPointer(Vec2 screen) {
    RectTransform& r = rectOf(gameObject());
    const UiRect s = r.screenRect();
    if (s.width <= 0) return;
    setNormalizedValue((screen.x - s.x) / s.width);
}

void Slider::onPointerDown(PointerEventData& e) {
    Selectable::onPointerDown(e);
    if (isInteractable()) setFromPointer(e.position);
}

void Slider::onDrag(PointerEventData& e) {
    if (isInteractable()) setFromPointer(e.position);
}

void Slider::onInitializeDrag(PointerEventData&) {}

}  // namespace engine::ui
