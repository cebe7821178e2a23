// A value between minValue and maxValue shown by a fill rectangle (and an optional
// handle), left to right. When interactable, pressing or dragging on it sets the value
// under the pointer. Changes run its change actions.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public DragHandler, public InitializeDragHandler {
public:
    UiEvent<float> onValueChanged;

    // Properties: "minValue", "maxValue", "value", "wholeNumbers", "fillRect" (child path,
    // default "Fill Area/Fill"), "handleRect" (child path, default "Handle Slide Area/Handle"),
    // plus Selectable's. A slider is not interactable unless "interactable" is set (most of
    // the game's sliders are progress bars).
    Slider();
    void load(const Json& props) override;

    float value() const { return value_; }
    void setValue(float v, bool notify = true);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool w);
    // The value as a fraction of the range (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void onPointerDown(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    bool acceptsDrag() const override { return isInteractable(); }
    void onInitializeDrag(PointerEventData& e) override;

protected:
    void awake() override;

private:
    float clampValue(float v) const;
    void setFromPointer(Vec2 screen);
    void updateVisuals();
    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    std::string fillPath_ = "Fill Area/Fill";
    std::string handlePath_ = "Handle Slide Area/Handle";
};

}  // namespace engine::ui
