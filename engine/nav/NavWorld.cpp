/*
 * Builds a scene's navigation data from oriented boxes and re-carves it as obstacles change.
 * NavWorld::build finds the bounds of the walkable boxes, sets up the tile cache and mesh on one
 * shared origin, and has buildTile voxelise each tile with Recast into cached layers. Detour then
 * turns the layers into polygon tiles, and the query and crowd are made on the finished mesh. The
 * cached layers stay in memory, so updateObstacles can rebuild single tiles without going back to
 * the boxes.
 */
#include "engine/nav/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Bounds the layers buildTile stores for one tile and sizes the tile cache to match, so both uses
// must change together.
constexpr int kMaxLayersPerTile = 4;
constexpr unsigned short kWalkFlag = 1;

// Layers are kept uncompressed: the mesh is small and rebuilt tiles stay quick.
struct CopyCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressed, int* compressedSize) override {
        // Output is as large as input, so a short target buffer is refused here rather than
        // overrun by the copy.
        if (bufferSize > maxCompressed) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Scratch memory for rebuilding a tile: one block, handed out in order and reset per tile,
// so carving an obstacle does not go to the heap.
struct LinearAllocator : dtTileCacheAlloc {
    explicit LinearAllocator(std::size_t bytes) : buffer(bytes) {}
    void reset() override { top = 0; }
    void* alloc(const size_t size) override {
        // Rounds the size up to a multiple of 16 so that the next block keeps the same alignment:
        // 20 bytes take 32.
        const std::size_t aligned = (size + 15) & ~static_cast<std::size_t>(15);
        // A null result makes the tile build fail with an error status instead of writing past the
        // block.
        if (top + aligned > buffer.size()) return nullptr;
        void* p = buffer.data() + top;
        top += aligned;
        return p;
    }
    // Single blocks are not given back; reset reclaims them together when the tile cache starts
    // its next tile.
    void free(void*) override {}
    std::vector<unsigned char> buffer;
    std::size_t top = 0;
};

struct MarkWalkable : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // Recast's walkable area value arrives here unchanged and becomes area 0. This has to
            // happen before the flag is set, because the next line tests for 0. A polygon with no
            // flags is rejected by Detour's default query filter, so paths cannot cross it.
            if (polyAreas[i] == DT_TILECACHE_WALKABLE_AREA) polyAreas[i] = 0;
            polyFlags[i] = polyAreas[i] == 0 ? kWalkFlag : 0;
        }
    }
};

// Gives the eight corners in world space. Bit 0 of the index picks the x side, bit 1 the y side
// and bit 2 the z side, so corner 5 is +x, -y, +z. The face table in boxTriangles and the
// footprint in buildTile depend on this numbering.
void corners(const NavBox& b, Vec3 out[8]) {
    const Vec3 h = b.size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 local{b.center.x + ((i & 1) ? h.x : -h.x), b.center.y + ((i & 2) ? h.y : -h.y),
                         b.center.z + ((i & 4) ? h.z : -h.z)};
        out[i] = b.toWorld.transformPoint(local);
    }
}

// Axis-aligned world bounds of the corners. For a turned box they are larger than the box itself,
// so they suit overlap tests and height ranges but not its exact outline.
void bounds(const Vec3 c[8], float mn[3], float mx[3]) {
    mn[0] = mn[1] = mn[2] = 1e30f;
    mx[0] = mx[1] = mx[2] = -1e30f;
    for (int i = 0; i < 8; ++i) {
        mn[0] = std::min(mn[0], c[i].x), mn[1] = std::min(mn[1], c[i].y), mn[2] = std::min(mn[2], c[i].z);
        mx[0] = std::max(mx[0], c[i].x), mx[1] = std::max(mx[1], c[i].y), mx[2] = std::max(mx[2], c[i].z);
    }
}

// Compares x and z only, because a tile covers the full height of the world. Boxes that merely
// touch count as overlapping.
bool overlaps(const float amin[3], const float amax[3], const float bmin[3], const float bmax[3]) {
    return amin[0] <= bmax[0] && amax[0] >= bmin[0] && amin[2] <= bmax[2] && amax[2] >= bmin[2];
}

// The box's 12 triangles, wound so that each faces outwards.
void boxTriangles(const Vec3 c[8], float verts[24], int tris[36]) {
    // Each row walks round one face by corner number, so the split into corners 0, 1, 2 and 0, 2,
    // 3 covers the quad without crossing.
    static const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    Vec3 centre;
    for (int i = 0; i < 8; ++i) {
        verts[i * 3] = c[i].x, verts[i * 3 + 1] = c[i].y, verts[i * 3 + 2] = c[i].z;
        centre += c[i] * 0.125f;
    }
    int n = 0;
    for (const auto& f : faces) {
        const int quad[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto& t : quad) {
            const Vec3 a = c[t[0]], b = c[t[1]], d = c[t[2]];
            const Vec3 normal = cross(b - a, d - a);
            // A normal that points away from the box centre faces outwards; otherwise the last two
            // corners are swapped. This holds for mirrored transforms too, where a fixed winding
            // would flip. Recast takes a triangle as walkable only if its normal points up, so a
            // wrong winding would lose the top face.
            const bool outward = dot(normal, (a + b + d) / 3.0f - centre) >= 0;
            tris[n++] = t[0];
            tris[n++] = outward ? t[1] : t[2];
            tris[n++] = outward ? t[2] : t[1];
        }
    }
}

}  // namespace

// The tile cache keeps raw pointers to these three helpers, so they must outlive it.
struct NavWorld::Parts {
    CopyCompressor compressor;
    LinearAllocator allocator{2 * 1024 * 1024};
    MarkWalkable meshProcess;
};

NavWorld::NavWorld() : parts_(std::make_unique<Parts>()) {}

// The crowd and query refer to the mesh, so they go first. parts_ is destroyed after this body,
// when the cache no longer needs it. The dtFree calls accept null, which lets build drop a
// half-made world on failure.
NavWorld::~NavWorld() {
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

int NavWorld::polygonCount() const {
    int count = 0;
    const dtNavMesh* m = mesh_;
    for (int i = 0; i < m->getMaxTiles(); ++i) {
        // Slots that hold no tile have a null header and are passed over.
        const dtMeshTile* t = m->getTile(i);
        if (t && t->header) count += t->header->polyCount;
    }
    return count;
}

// Stops after 64 updates even if work remains, which bounds the cost of one call. It then returns
// false, and the rest waits in the cache for the next call.
bool NavWorld::updateObstacles(float dt) {
    bool upToDate = false;
    // Each update rebuilds at most one tile; carve every pending change now.
    for (int i = 0; i < 64 && !upToDate; ++i) cache_->update(dt, mesh_, &upToDate);
    return upToDate;
}

std::unique_ptr<NavWorld> NavWorld::build(const std::vector<NavBox>& boxes, const NavBuildSettings& s) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<NavWorld> w(new NavWorld());
    w->settings_ = s;
    bool any = false;
    for (const NavBox& b : boxes) {
        // Blocked boxes only take ground away, so they do not widen the world.
        if (b.blocked) continue;
        Vec3 c[8];
        corners(b, c);
        float mn[3], mx[3];
        bounds(c, mn, mx);
        // The first box sets the bounds outright; merging it with the zeroed members would pull
        // the origin into every mesh.
        if (!any) {
            std::copy(mn, mn + 3, w->bmin_);
            std::copy(mx, mx + 3, w->bmax_);
            any = true;
        } else {
            for (int k = 0; k < 3; ++k) w->bmin_[k] = std::min(w->bmin_[k], mn[k]), w->bmax_[k] = std::max(w->bmax_[k], mx[k]);
        }
    }
    if (!any) {
        Log::warning("Navigation: the scene marks no walkable ground");
        return nullptr;
    }
    // Leaves a margin below the ground and headroom above it. With the highest ground at y 0 and
    // agents 2 high, the world reaches up to 3.
    w->bmin_[1] -= 1.0f;
    w->bmax_[1] += s.agentHeight + 1.0f;

    const int gridW = static_cast<int>(std::ceil((w->bmax_[0] - w->bmin_[0]) / s.cellSize));
    const int gridH = static_cast<int>(std::ceil((w->bmax_[2] - w->bmin_[2]) / s.cellSize));
    // Rounds up so that a partly filled tile still counts: ground 60 wide with 0.15 cells is 400
    // cells, and (400 + 47) / 48 gives 9 tiles.
    w->tilesX_ = (gridW + s.tileSize - 1) / s.tileSize;
    w->tilesZ_ = (gridH + s.tileSize - 1) / s.tileSize;

    dtTileCacheParams tcp;
    std::memset(&tcp, 0, sizeof(tcp));
    std::copy(w->bmin_, w->bmin_ + 3, tcp.orig);
    tcp.cs = s.cellSize;
    tcp.ch = s.cellHeight;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.maxClimb;
    tcp.maxSimplificationError = 1.3f;
    tcp.maxTiles = w->tilesX_ * w->tilesZ_ * kMaxLayersPerTile;
    tcp.maxObstacles = s.maxObstacles;
    w->cache_ = dtAllocTileCache();
    if (!w->cache_ || dtStatusFailed(w->cache_->init(&tcp, &w->parts_->allocator, &w->parts_->compressor,
                                                     &w->parts_->meshProcess))) {
        Log::error("Navigation: the tile cache could not be made");
        return nullptr;
    }

    // A 32-bit polygon reference has 22 bits here for tile and polygon index together, so more
    // tiles leave fewer polygons for each. For 9 by 9 tiles with 4 layers, 324 rounds up to 512,
    // which takes 9 bits and leaves 13, or 8192 polygons per tile. Tile bits stop at 14.
    const int maxTiles = static_cast<int>(dtNextPow2(static_cast<unsigned>(tcp.maxTiles)));
    const int tileBits = std::min(static_cast<int>(dtIlog2(static_cast<unsigned>(maxTiles))), 14);
    dtNavMeshParams np;
    std::memset(&np, 0, sizeof(np));
    std::copy(w->bmin_, w->bmin_ + 3, np.orig);
    // Must equal the cache's tile side in world units, 7.2 for 48 cells of 0.15, or the two grids
    // would not line up.
    np.tileWidth = static_cast<float>(s.tileSize) * s.cellSize;
    np.tileHeight = static_cast<float>(s.tileSize) * s.cellSize;
    np.maxTiles = maxTiles;
    np.maxPolys = 1 << (22 - tileBits);
    w->mesh_ = dtAllocNavMesh();
    if (!w->mesh_ || dtStatusFailed(w->mesh_->init(&np))) {
        Log::error("Navigation: the navigation mesh could not be made");
        return nullptr;
    }

    // The first pass only fills the cache with layers; the second makes mesh tiles from them.
    for (int tz = 0; tz < w->tilesZ_; ++tz)
        for (int tx = 0; tx < w->tilesX_; ++tx)
            if (!w->buildTile(tx, tz, boxes)) return nullptr;
    for (int tz = 0; tz < w->tilesZ_; ++tz)
        for (int tx = 0; tx < w->tilesX_; ++tx) w->cache_->buildNavMeshTilesAt(tx, tz, w->mesh_);

    w->query_ = dtAllocNavMeshQuery();
    if (!w->query_ || dtStatusFailed(w->query_->init(w->mesh_, 4096))) {
        Log::error("Navigation: the mesh query could not be made");
        return nullptr;
    }
    w->crowd_ = dtAllocCrowd();
    if (!w->crowd_ || !w->crowd_->init(s.maxAgents, s.maxAgentRadius, w->mesh_)) {
        Log::error("Navigation: the crowd could not be made");
        return nullptr;
    }
    // Cheap avoidance: a few samples around the desired velocity are enough for a skirmish.
    dtObstacleAvoidanceParams ap = *w->crowd_->getObstacleAvoidanceParams(0);
    // Starts from the crowd's default set, so the fields not named here keep their values. The
    // samples form five directions on two rings, tried in a single pass.
    ap.velBias = 0.5f;
    ap.adaptiveDivs = 5;
    ap.adaptiveRings = 2;
    ap.adaptiveDepth = 1;
    w->crowd_->setObstacleAvoidanceParams(0, &ap);
    // Each step can succeed and still leave no polygons, for example when the ground is narrower
    // than twice the agent radius and erosion removes it. Callers then get null, as for a scene
    // without ground.
    if (w->polygonCount() == 0) {
        Log::warning("Navigation: the walkable ground leaves no room for agents");
        return nullptr;
    }
    return w;
}

// Voxelises the walkable boxes that reach this tile, cuts out the blocked ones, shrinks the result
// by the agent radius and stores it as cache layers. A tile without ground yields no layers and
// still counts as success.
bool NavWorld::buildTile(int tx, int tz, const std::vector<NavBox>& boxes) {
    const NavBuildSettings& s = settings_;
    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Limits are rounded to the strict side: height and radius up, climb down. A radius of 0.4
    // with 0.15 cells becomes 3 cells, or 0.45.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    // The tile is built with a margin of its neighbours' ground, so that erosion does not mistake
    // the tile's edge for the end of the floor. A radius of 3 cells gives a border of 6 and a grid
    // 60 cells wide for a 48-cell tile.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    const float border = static_cast<float>(cfg.borderSize) * s.cellSize;
    cfg.bmin[0] = bmin_[0] + static_cast<float>(tx) * tileWorld - border;
    cfg.bmin[1] = bmin_[1];
    cfg.bmin[2] = bmin_[2] + static_cast<float>(tz) * tileWorld - border;
    cfg.bmax[0] = bmin_[0] + static_cast<float>(tx + 1) * tileWorld + border;
    cfg.bmax[1] = bmax_[1];
    cfg.bmax[2] = bmin_[2] + static_cast<float>(tz + 1) * tileWorld + border;

    rcContext ctx(false);
    struct Scratch {
        rcHeightfield* hf = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcHeightfieldLayerSet* layers = rcAllocHeightfieldLayerSet();
        ~Scratch() {
            rcFreeHeightField(hf);
            rcFreeCompactHeightfield(chf);
            rcFreeHeightfieldLayerSet(layers);
        }
    } scratch;
    // The destructor of scratch frees all three objects on each return below, including this one.
    if (!scratch.hf || !scratch.chf || !scratch.layers ||
        !rcCreateHeightfield(&ctx, *scratch.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Log::error("Navigation: out of memory building a tile");
        return false;
    }
    for (const NavBox& b : boxes) {
        if (b.blocked) continue;
        Vec3 c[8];
        corners(b, c);
        float mn[3], mx[3];
        bounds(c, mn, mx);
        if (!overlaps(mn, mx, cfg.bmin, cfg.bmax)) continue;
        float verts[24];
        int tris[36];
        unsigned char areas[12] = {};
        boxTriangles(c, verts, tris);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, 8, tris, 12, areas);
        rcRasterizeTriangles(&ctx, verts, 8, tris, areas, 12, *scratch.hf, cfg.walkableClimb);
    }
    // This filter can make spans walkable, such as a low kerb within climbing height, while the
    // next two only take walkability away. It therefore runs first, so that what it adds is still
    // checked for ledges and headroom.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *scratch.hf);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *scratch.hf);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *scratch.hf);
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *scratch.hf, *scratch.chf)) {
        Log::error("Navigation: a tile's compact heightfield failed");
        return false;
    }
    // Blocked boxes are cut before the erosion below, which then keeps the agent radius clear
    // around them as it does at the edge of the ground.
    for (const NavBox& b : boxes) {
        if (!b.blocked) continue;
        Vec3 c[8];
        corners(b, c);
        float mn[3], mx[3];
        bounds(c, mn, mx);
        if (!overlaps(mn, mx, cfg.bmin, cfg.bmax)) continue;
        // The footprint of the box (its four lower corners in order round the box).
        const Vec3 foot[4] = {c[0], c[1], c[5], c[4]};
        float poly[12];
        for (int i = 0; i < 4; ++i) poly[i * 3] = foot[i].x, poly[i * 3 + 1] = foot[i].y, poly[i * 3 + 2] = foot[i].z;
        // Only floor between the box's lowest and highest point is cleared, so ground passing well
        // above or below it stays walkable.
        rcMarkConvexPolyArea(&ctx, poly, 4, mn[1], mx[1], RC_NULL_AREA, *scratch.chf);
    }
    // Layers split floors that lie over each other into flat grids, and the border cells are
    // dropped again here.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *scratch.chf) ||
        !rcBuildHeightfieldLayers(&ctx, *scratch.chf, cfg.borderSize, cfg.walkableHeight, *scratch.layers)) {
        Log::error("Navigation: a tile's layers failed");
        return false;
    }
    for (int i = 0; i < std::min(scratch.layers->nlayers, kMaxLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = scratch.layers->layers[i];
        dtTileCacheLayerHeader header;
        std::memset(&header, 0, sizeof(header));
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour calls the second horizontal tile axis y; in this world it is z.
        header.ty = tz;
        header.tlayer = i;
        std::copy(layer.bmin, layer.bmin + 3, header.bmin);
        std::copy(layer.bmax, layer.bmax + 3, header.bmax);
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(&parts_->compressor, &header, layer.heights, layer.areas, layer.cons,
                                                 &data, &size))) {
            Log::error("Navigation: a tile layer could not be stored");
            return false;
        }
        // On success the cache owns the data and frees it with the tile. On failure it is still
        // ours, hence the dtFree.
        if (dtStatusFailed(cache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            Log::error("Navigation: the tile cache is full");
            return false;
        }
    }
    return true;
}

}  // namespace engine
