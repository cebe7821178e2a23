// Base of the elements that draw something (images and texts). A graphic with
// `raycastTarget` set can be hit by the pointer; switch it off to let touches through.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace engine::ui {

// What a graphic needs to emit its draw commands.
struct DrawContext {
    UiRect screenRect;     // the element's rectangle in screen pixels
    float pixelScale = 1;  // screen pixels per local unit of the element (canvas scale x element scale)
    float alpha = 1;       // product of the canvas groups above
    bool clipped = false;
    UiRect clip;
};

class Graphic : public Component {
public:
    Graphic() = default;
    Color color = Color::white();
    bool raycastTarget = true;

    // Properties: "color", "raycastTarget".
    void load(const Json& props) override;

    void setColor(Color c) { color = c; }
    void setAlpha(float a) { color.a = a; }

    RectTransform& rect() { return rectOf(gameObject()); }

    // Appends this graphic's commands to the draw list.
    virtual void draw(UiDrawList& list, const DrawContext& ctx) = 0;

protected:
    void awake() override;
};

}  // namespace engine::ui
