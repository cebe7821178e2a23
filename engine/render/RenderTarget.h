// Makes the camera on the same object draw into a texture instead of the screen: the hero
// portraits ("RenderTextures/Falgrim") are drawn this way by small cameras set apart from
// the scene. The interface shows such a texture through the sprite of the same resource
// path (a placeholder picture of the same size lies there); the renderer swaps in the
// live texture. Content: { "type": "RenderTarget", "texture": "RenderTextures/Falgrim",
// "width": 256, "height": 256 }
#pragma once

#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/RenderList.h"

namespace engine {

class Camera;

class RenderTarget : public Component {
public:
    RenderTarget() = default;
    RenderTarget(const RenderTarget& other);

    std::string texture;  // resource path of the texture it fills
    int width = 256;
    int height = 256;

    void load(const Json& props) override;
    Camera* camera() const;

    // Every enabled target on an active object.
    static std::span<RenderTarget* const> all() { return RenderList<RenderTarget>::all(); }
    // The enabled target that fills `texturePath`, or nullptr.
    static RenderTarget* find(std::string_view texturePath);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderList<RenderTarget>;
    int slot_ = -1;
};

}  // namespace engine
