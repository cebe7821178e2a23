// Shows a mesh at its object's transform: a building block from the mesh library
// ("mesh": "box" or {"shape": "cylinder", ...}), tinted by `color` and an optional
// material ("material": "Wood" loads "Materials/Wood"). Content:
//   { "type": "MeshRenderer", "mesh": {"shape": "box", "size": [2, 1, 2]},
//     "color": "#b07a45", "material": "Wood" }
#pragma once

#include <memory>
#include <span>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/RenderList.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other);

    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<Material> material;  // may be empty
    Color color = Color::white();

    void load(const Json& props) override;

    // The colour the mesh's vertex colours are multiplied by: tint times material colour.
    Color finalColor() const;

    // Every enabled renderer on an active object.
    static std::span<MeshRenderer* const> all() { return RenderList<MeshRenderer>::all(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderList<MeshRenderer>;
    int slot_ = -1;
};

}  // namespace engine
