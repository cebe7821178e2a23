/*
 * Turns an image's settings into a single quad on the draw list. Slicing and filling are not
 * worked out here: the quad only carries their parameters. What draw does compute is the rectangle
 * fitted to the sprite's proportions and the opacity combined with that of the groups above.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>

#include "engine/core/ContentProblems.h"

namespace engine::ui {

void Image::load(const Json& props) {
    Graphic::load(props);
    if (auto s = props.find("sprite"); s != props.end() && s->is_string()) {
        const std::string path = s->get<std::string>();
        // A missing sprite is only a warning: the remaining properties still load.
        if (!setSprite(path)) ContentProblems::report("Sprite: " + path + " not founded", LogLevel::Warning);
    }
    if (auto t = props.find("imageType"); t != props.end() && t->is_string()) {
        const std::string v = t->get<std::string>();
        // Unknown names fall back to Simple here, and to Radial360 for the fill method below.
        type = v == "sliced" ? ImageType::Sliced : v == "filled" ? ImageType::Filled : ImageType::Simple;
    }
    if (auto m = props.find("fillMethod"); m != props.end() && m->is_string()) {
        const std::string v = m->get<std::string>();
        fillMethod = v == "horizontal" ? FillMethod::Horizontal : v == "vertical" ? FillMethod::Vertical : FillMethod::Radial360;
    }
    readField(props, "fillAmount", fillAmount);
    // Clamped as in setFillAmount; code that writes the public field directly must keep to 0..1
    // itself.
    fillAmount = clamp01(fillAmount);
    readField(props, "fillOrigin", fillOrigin);
    readField(props, "fillClockwise", fillClockwise);
    readField(props, "greyscale", greyscale);
    readField(props, "preserveAspect", preserveAspect);
    if (auto b = props.find("border"); b != props.end() && b->is_array() && b->size() == 4)
        border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
}

bool Image::setSprite(std::string_view path) {
    sprite_ = Sprite::load(path);
    return sprite_ != nullptr;
}

void Image::setNativeSize() {
    if (!sprite_) return;
    rect().setSize(static_cast<float>(sprite_->width), static_cast<float>(sprite_->height));
}

void Image::draw(UiDrawList& list, const DrawContext& ctx) {
    // A fully transparent image adds no quad at all.
    if (color.a * ctx.alpha <= 0) return;
    UiQuad& q = list.addQuad();
    q.rect = ctx.screenRect;
    if (preserveAspect && sprite_ && sprite_->width > 0 && sprite_->height > 0 && !q.rect.empty()) {
        const float spriteAspect = static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height);
        const float rectAspect = q.rect.width / q.rect.height;
        // The rectangle is shrunk along one axis and centred: a square sprite in a 300x200
        // rectangle becomes 200 wide and moves right by 50.
        if (rectAspect > spriteAspect) {
            const float w = q.rect.height * spriteAspect;
            q.rect.x += (q.rect.width - w) * 0.5f;
            q.rect.width = w;
        } else {
            const float h = q.rect.width / spriteAspect;
            q.rect.y += (q.rect.height - h) * 0.5f;
            q.rect.height = h;
        }
    }
    // The quad gets a bare pointer and no share in ownership, so the sprite must stay alive until
    // the list has been used.
    q.sprite = sprite_.get();
    q.color = {color.r, color.g, color.b, color.a * ctx.alpha};
    q.greyscale = greyscale;
    q.type = type;
    q.border = border;
    // The border stays in sprite pixels; this scale goes along with it.
    q.borderScale = ctx.pixelScale;
    q.fillMethod = fillMethod;
    q.fillAmount = fillAmount;
    q.fillOrigin = fillOrigin;
    q.fillClockwise = fillClockwise;
    q.clipped = ctx.clipped;
    q.clip = ctx.clip;
}

}  // namespace engine::ui
