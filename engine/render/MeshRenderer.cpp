/*
 * Holds the mesh, material and tint of an object and stays in the render list while enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ContentProblems.h"
#include "engine/render/MeshShapes.h"

namespace engine {

// The copy shares mesh and material with its source, but starts with slot_ at -1, as it is not
// listed yet.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), mesh(other.mesh), material(other.material), color(other.color) {}

void MeshRenderer::load(const Json& props) {
    if (auto it = props.find("mesh"); it != props.end()) {
        // An unknown shape gives null and leaves the earlier mesh in place.
        if (auto m = MeshLibrary::get(*it)) mesh = std::move(m);
    }
    readField(props, "color", color);
    std::string name;
    if (readField(props, "material", name) && !name.empty()) {
        // Unlike the mesh, a missing material replaces the earlier one, and the tint alone then
        // counts.
        material = Material::load("Materials/" + name);
        if (!material) ContentProblems::report("Material: " + name + " not founded", LogLevel::Warning);
    }
}

Color MeshRenderer::finalColor() const {
    Color c = color;
    if (material) c = {c.r * material->color.r, c.g * material->color.g, c.b * material->color.b, c.a * material->color.a};
    return c;
}

void MeshRenderer::onEnable() { RenderList<MeshRenderer>::add(*this, slot_); }
void MeshRenderer::onDisable() { RenderList<MeshRenderer>::remove(slot_); }

}  // namespace engine
