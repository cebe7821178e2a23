// A picture (or a plain coloured rectangle when it has no sprite): simple, nine-patch
// sliced, or filled (horizontal, vertical or radial, for progress bars and cooldowns),
// optionally drawn in grey.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool greyscale = false;
    // Keeps the sprite's proportions inside the rectangle (centred).
    bool preserveAspect = false;
    // Sliced: border widths in sprite pixels (left, bottom, right, top).
    Vec4 border;

    // Properties: "sprite" (resource path), "imageType" ("simple", "sliced", "filled"),
    // "fillMethod" ("horizontal", "vertical", "radial"), "fillAmount", "fillOrigin",
    // "fillClockwise", "greyscale", "preserveAspect", "border" [l, b, r, t], plus those of
    // Graphic.
    void load(const Json& props) override;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Loads the sprite at a resource path; false (sprite cleared) when there is none.
    bool setSprite(std::string_view path);
    // Sizes the element to the sprite's pixel size (one pixel per canvas unit).
    void setNativeSize();
    void setFillAmount(float amount) { fillAmount = clamp01(amount); }
    void setGreyscale(bool grey) { greyscale = grey; }

    void draw(UiDrawList& list, const DrawContext& ctx) override;

private:
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine::ui
