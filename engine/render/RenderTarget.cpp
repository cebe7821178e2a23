/*
 * Loads a camera's texture settings and keeps enabled targets listed, so find can match them by
 * path.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>

#include "engine/scene/Camera.h"

namespace engine {

// slot_ is left at -1: a copied slot would make RenderList::add skip the copy and let its removal
// evict another entry.
RenderTarget::RenderTarget(const RenderTarget& other)
    : Component(other), texture(other.texture), width(other.width), height(other.height) {}

void RenderTarget::load(const Json& props) {
    readField(props, "texture", texture);
    readField(props, "width", width);
    readField(props, "height", height);
    width = std::clamp(width, 1, 2048);
    height = std::clamp(height, 1, 2048);
}

Camera* RenderTarget::camera() const { return getComponent<Camera>(); }

RenderTarget* RenderTarget::find(std::string_view texturePath) {
    for (RenderTarget* t : all())
        if (t->texture == texturePath) return t;
    return nullptr;
}

void RenderTarget::onEnable() { RenderList<RenderTarget>::add(*this, slot_); }
void RenderTarget::onDisable() { RenderList<RenderTarget>::remove(slot_); }

}  // namespace engine
