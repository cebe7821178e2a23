/*
 * Loads the authored settings and boxes of the surface and source components and feeds them to the
 * Navigation service. Enabling or disabling a component registers or unregisters it, which marks
 * the mesh dirty; the build itself runs later in Navigation::rebuild, or at once through buildNow.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/nav/Navigation.h"

namespace engine {

void NavMeshSurface::load(const Json& props) {
    readField(props, "cellSize", settings.cellSize);
    readField(props, "cellHeight", settings.cellHeight);
    readField(props, "agentRadius", settings.agentRadius);
    readField(props, "agentHeight", settings.agentHeight);
    readField(props, "maxClimb", settings.maxClimb);
    readField(props, "maxSlope", settings.maxSlope);
    readField(props, "tileSize", settings.tileSize);
    readField(props, "maxAgents", settings.maxAgents);
    readField(props, "maxObstacles", settings.maxObstacles);
    readField(props, "destinationSearch", destinationSearch);
    // The build divides by both cell sizes, so they are kept above zero. A tile side of at most
    // 128 cells also fits the one-byte sizes in the tile layer header.
    settings.cellSize = std::max(settings.cellSize, 0.02f);
    settings.cellHeight = std::max(settings.cellHeight, 0.02f);
    settings.tileSize = std::clamp(settings.tileSize, 8, 128);
    settings.maxAgents = std::clamp(settings.maxAgents, 1, 1024);
    settings.maxObstacles = std::clamp(settings.maxObstacles, 1, 4096);
    if (auto b = props.find("boxes"); b != props.end() && b->is_array()) {
        // A given list replaces the old one, even when it is empty; without the key the boxes
        // stay.
        boxes.clear();
        for (const Json& e : *b) {
            Box box;
            readField(e, "center", box.center);
            readField(e, "size", box.size);
            readField(e, "blocked", box.blocked);
            boxes.push_back(box);
        }
    }
    // A disabled surface can skip this, since addSurface marks the mesh dirty once it is enabled.
    if (isActiveAndEnabled()) Navigation::get().markDirty();
}

bool NavMeshSurface::buildNow() { return Navigation::get().rebuild(); }

void NavMeshSurface::onEnable() { Navigation::get().addSurface(*this); }

void NavMeshSurface::onDisable() {
    if (Navigation* n = Navigation::find()) n->removeSurface(*this);
}

void NavMeshSource::load(const Json& props) {
    readField(props, "center", center);
    readField(props, "size", size);
    readField(props, "blocked", blocked);
    if (isActiveAndEnabled()) Navigation::get().markDirty();
}

// The matrix is read when rebuild calls this, so the mesh keeps the pose of that moment until the
// next build.
NavBox NavMeshSource::box() const { return NavBox{transform().localToWorld(), center, size, blocked}; }

void NavMeshSource::onEnable() { Navigation::get().addSource(*this); }

void NavMeshSource::onDisable() {
    if (Navigation* n = Navigation::find()) n->removeSource(*this);
}

}  // namespace engine
