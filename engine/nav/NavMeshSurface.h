// Marks a scene as navigable and holds the settings its navigation mesh is built with.
// The mesh is built from the walkable ground and blocked areas the scene marks — the
// surface's own "boxes" and every enabled NavMeshSource — on the first frame after the
// scene has loaded (and again whenever a surface or source is switched on or off).
//
// Authored properties (all optional):
//   "cellSize": 0.15, "cellHeight": 0.1, "agentRadius": 0.4, "agentHeight": 2,
//   "maxClimb": 0.4, "maxSlope": 45, "tileSize": 48, "maxAgents": 128, "maxObstacles": 256,
//   "destinationSearch": [2, 3, 2]  (how far a destination may lie from the mesh),
//   "boxes": [ { "center": [x, y, z], "size": [x, y, z], "blocked": false }, ... ]
//             (in the surface object's local space; ground is walked on its top face)
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavWorld.h"

namespace engine {

class NavMeshSurface : public Component {
public:
    struct Box {
        Vec3 center;
        Vec3 size = Vec3::one();
        bool blocked = false;
    };

    NavBuildSettings settings;
    Vec3 destinationSearch{2, 3, 2};
    std::vector<Box> boxes;

    void load(const Json& props) override;
    // Builds the scene's navigation mesh now (tests and tools; scenes build on their own).
    bool buildNow();

protected:
    void onEnable() override;
    void onDisable() override;
};

// A box of walkable ground (its top face) or, with `blocked`, an area no agent walks on
// (rocks, walls, water). Centre and size are in the object's local space.
//   { "type": "NavMeshSource", "center": [0, -0.1, 0], "size": [60, 0.2, 60], "blocked": false }
class NavMeshSource : public Component {
public:
    Vec3 center;
    Vec3 size = Vec3::one();
    bool blocked = false;

    void load(const Json& props) override;
    NavBox box() const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
