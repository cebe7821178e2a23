// A run-time obstacle carved out of the navigation mesh while it is enabled: agents plan
// and walk around it. Switching it on or off (or moving it) re-carves the few tiles it
// touches in the next frame's navigation step.
//
// Authored properties: "shape": "box" | "capsule", "center": [x, y, z] (local),
// "size": [x, y, z] (box), "radius": 0.5 and "height": 2 (capsule, an upright cylinder).
// The transform's scale applies; boxes turn with the object about the vertical axis.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class NavWorld;

class NavMeshObstacle : public Component {
public:
    enum class Shape { Box, Capsule };
    Shape shape = Shape::Box;
    Vec3 center;
    Vec3 size = Vec3::one();
    float radius = 0.5f;
    float height = 2.0f;

    void load(const Json& props) override;
    // Whether it is carved into the current mesh.
    bool isCarved() const { return run_.ref != 0; }

    // Navigation's side (engine/nav only).
    void attach(NavWorld& world);
    void detach(NavWorld* world);
    // Re-carves when the object has moved or turned since it was carved.
    void sync(NavWorld& world);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
        std::uint32_t ref = 0;
        Vec3 position;
        float yaw = 0;
        Vec3 scale;
        bool wanted = false;  // should be carved (a full request queue delays it)
    };
    Run run_;
};

}  // namespace engine
