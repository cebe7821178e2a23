#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Canvas::load(const Json& props) {
    readField(props, "referenceResolution", referenceResolution);
    readField(props, "sortingOrder", sortingOrder);
}

float Canvas::scaleFactor() const {
    const float sx = static_cast<float>(Screen::width()) / std::max(1.0f, referenceResolution.x);
    const float sy = static_cast<float>(Screen::height()) / std::max(1.0f, referenceResolution.y);
    return std::max(1e-4f, std::min(sx, sy));
}

Vec2 Canvas::size() const {
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vec2 Canvas::canvasToScreen(Vec2 p) const {
    const float s = scaleFactor();
    return {p.x * s + static_cast<float>(Screen::width()) * 0.5f, p.y * s + static_cast<float>(Screen::height()) * 0.5f};
}

Vec2 Canvas::screenToCanvas(Vec2 p) const {
    const float s = scaleFactor();
    return {(p.x - static_cast<float>(Screen::width()) * 0.5f) / s, (p.y - static_cast<float>(Screen::height()) * 0.5f) / s};
}

bool Canvas::isRoot() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::onEnable() { UiSystem::get().addCanvas(*this); }

void Canvas::onDisable() {
    if (UiSystem* ui = UiSystem::find()) ui->removeCanvas(*this);
}

}  // namespace engine::ui
