// The navigation data of one scene: a tiled Detour navigation mesh rasterised from box
// sources with Recast, a tile cache that carves run-time obstacles into it, the crowd
// that moves agents on it, and a query object for look-ups. Internal to engine/nav;
// the game uses NavMeshAgent, NavMeshObstacle and NavMeshSurface.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
class dtCrowd;

namespace engine {

// A box of the scene, as a local box and its local-to-world map.
struct NavBox {
    Mat4 toWorld;
    Vec3 center;
    Vec3 size = Vec3::one();
    bool blocked = false;  // false: walkable ground (its top); true: an area nothing walks on
};

struct NavBuildSettings {
    float cellSize = 0.15f;    // horizontal voxel size
    float cellHeight = 0.1f;   // vertical voxel size
    float agentRadius = 0.4f;  // clearance kept from walls and blocked areas
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlope = 45.0f;    // degrees
    int tileSize = 48;         // cells per tile side
    int maxObstacles = 256;
    int maxAgents = 128;
    float maxAgentRadius = 1.5f;
};

class NavWorld {
public:
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Builds the mesh of the walkable boxes (minus the blocked ones); nullptr (logged)
    // when there is nothing walkable or Recast fails.
    static std::unique_ptr<NavWorld> build(const std::vector<NavBox>& boxes, const NavBuildSettings& settings);

    const NavBuildSettings& settings() const { return settings_; }
    dtNavMesh& mesh() const { return *mesh_; }
    dtNavMeshQuery& query() const { return *query_; }
    dtTileCache& tileCache() const { return *cache_; }
    dtCrowd& crowd() const { return *crowd_; }
    int tileCount() const { return tilesX_ * tilesZ_; }
    int polygonCount() const;

    // Carves pending obstacle changes into the mesh; true when the mesh is up to date.
    bool updateObstacles(float dt);

private:
    NavWorld();
    struct Parts;
    bool buildTile(int tx, int tz, const std::vector<NavBox>& boxes);

    NavBuildSettings settings_;
    std::unique_ptr<Parts> parts_;
    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtTileCache* cache_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    int tilesX_ = 0, tilesZ_ = 0;
    float bmin_[3] = {}, bmax_[3] = {};
};

}  // namespace engine
