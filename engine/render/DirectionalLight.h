// The scene's sun: one directional light along the object's forward axis, plus the sky
// and ground colours of the ambient light. Without one in the scene the renderer uses a
// warm late-afternoon default. Content:
//   { "type": "DirectionalLight", "color": "#fff1d6", "intensity": 1.0,
//     "skyColor": "#8fa2b8", "groundColor": "#6b5a45" }
#pragma once

#include "engine/core/Component.h"

namespace engine {

struct LightSettings {
    Vec3 direction{-0.45f, -0.8f, 0.4f};  // where the light travels (unit length)
    Color color{1.0f, 0.94f, 0.84f, 1};
    float intensity = 0.95f;
    Color sky{0.58f, 0.60f, 0.66f, 1};
    Color ground{0.42f, 0.34f, 0.27f, 1};
};

class DirectionalLight : public Component {
public:
    Color color{1.0f, 0.94f, 0.84f, 1};
    float intensity = 0.95f;
    Color skyColor{0.58f, 0.60f, 0.66f, 1};
    Color groundColor{0.42f, 0.34f, 0.27f, 1};

    void load(const Json& props) override;

    // The light of the first enabled DirectionalLight in the loaded scenes, or the default.
    static LightSettings current();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
