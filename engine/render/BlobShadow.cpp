/*
 * Reads a ground shadow's settings and keeps the component in the render list while it is enabled.
 */
#include "engine/render/BlobShadow.h"

namespace engine {

// slot_ is not copied: the copy is not in the list yet and starts at -1.
BlobShadow::BlobShadow(const BlobShadow& other)
    : Component(other), radius(other.radius), opacity(other.opacity), height(other.height), stretch(other.stretch) {}

void BlobShadow::load(const Json& props) {
    readField(props, "radius", radius);
    readField(props, "opacity", opacity);
    readField(props, "height", height);
    readField(props, "stretch", stretch);
}

void BlobShadow::onEnable() { RenderList<BlobShadow>::add(*this, slot_); }
void BlobShadow::onDisable() { RenderList<BlobShadow>::remove(slot_); }

}  // namespace engine
