// A soft round shadow on the ground under an object (the game's stand-in for real
// shadows): a dark disc that fades out towards its rim, lying on the plane y = `height`
// below the object's position. Content: { "type": "BlobShadow", "radius": 0.6, "opacity": 0.45 }
#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/scene/RenderList.h"

namespace engine {

class BlobShadow : public Component {
public:
    BlobShadow() = default;
    BlobShadow(const BlobShadow& other);

    float radius = 0.6f;
    float opacity = 0.45f;
    float height = 0.02f;   // the ground's height
    Vec2 stretch{1, 1};     // x and z scale of the disc (long shadows of walls and carts)

    void load(const Json& props) override;

    static std::span<BlobShadow* const> all() { return RenderList<BlobShadow>::all(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderList<BlobShadow>;
    int slot_ = -1;
};

}  // namespace engine
