/*
 * Turns JSON shape descriptions into meshes and shares equal ones. MeshLibrary::get() looks the
 * description up in a cache and otherwise calls build(), which reads the parameters, fills in
 * defaults and calls one of the shape functions. These are centred on the origin and list corners
 * so that the normals computed by Mesh point outwards. Extrusions also need their outline cut into
 * triangles, which triangulate() does.
 */
#include "engine/render/MeshShapes.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace shapes {

// A size of (2, 1, 2) puts the corners at x and z = -1 or 1 and y = -0.5 or 0.5.
Mesh box(Vec3 size) {
    const Vec3 h = size * 0.5f;
    Mesh m;
    const Vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                       {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    // Each face listed so that cross(b - a, c - a) points outwards.
    m.addQuad(p[0], p[3], p[2], p[1]);  // -z (south)
    m.addQuad(p[4], p[5], p[6], p[7]);  // +z (north)
    m.addQuad(p[0], p[4], p[7], p[3]);  // -x
    m.addQuad(p[1], p[2], p[6], p[5]);  // +x
    m.addQuad(p[3], p[7], p[6], p[2]);  // top
    m.addQuad(p[0], p[1], p[5], p[4]);  // bottom
    return m;
}

// Each step adds one side face and its wedges of the caps. With radiusTop 0 the side is a single
// triangle up to the tip and the top cap is left out.
Mesh cylinder(float radius, float height, int segments, float radiusTop) {
    // Fewer than three sides would enclose no volume.
    segments = std::max(segments, 3);
    const float y0 = -height * 0.5f, y1 = height * 0.5f;
    Mesh m;
    auto ring = [&](float r, int i, float y) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        return Vec3{r * std::cos(a), y, r * std::sin(a)};
    };
    const Vec3 top{0, y1, 0}, bottom{0, y0, 0};
    for (int i = 0; i < segments; ++i) {
        const Vec3 b0 = ring(radius, i, y0), b1 = ring(radius, i + 1, y0);
        const Vec3 t0 = ring(radiusTop, i, y1), t1 = ring(radiusTop, i + 1, y1);
        // Side: angles grow from +x towards +z, so outward faces run b0 -> t0 -> t1.
        if (radiusTop > 1e-6f) {
            m.addQuad(b0, t0, t1, b1);
            m.addTriangle(top, t1, t0);
        } else {
            m.addTriangle(b0, top, b1);
        }
        // A bottom radius of 0 has no cap, and addTriangle() drops the flat half of each side
        // quad.
        if (radius > 1e-6f) m.addTriangle(bottom, b0, b1);
    }
    return m;
}

Mesh cone(float radius, float height, int segments) { return cylinder(radius, height, segments, 0); }

Mesh sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    // With two rings, the least allowed, the sphere consists of the two pole fans alone.
    rings = std::max(rings, 2);
    Mesh m;
    auto point = [&](int ring, int seg) {
        const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);  // 0 at the top
        const float a = 2.0f * kPi * static_cast<float>(seg) / static_cast<float>(segments);
        return Vec3{radius * std::sin(polar) * std::cos(a), radius * std::cos(polar), radius * std::sin(polar) * std::sin(a)};
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            // At the poles one edge of the quad shrinks to a point, so a single triangle is
            // enough. With 8 segments and 6 rings that makes 8 + 4 * 16 + 8 = 80 triangles.
            if (r == 0) m.addTriangle(a, c, d);
            else if (r == rings - 1) m.addTriangle(a, b, c);
            else m.addQuad(a, b, c, d);
        }
    return m;
}

// A single face that looks up (+y); size.y is the extent along z.
Mesh plane(Vec2 size) {
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    Mesh m;
    m.addQuad({-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, {hx, 0, -hz});
    return m;
}

namespace {
// Shoelace formula: the unit square gives 1 when listed counter-clockwise and -1 when clockwise.
float signedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a * 0.5f;
}
// Twice the signed area of o, a, b: positive when the path turns left at a.
float cross2(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
// For a counter-clockwise triangle. Points on an edge count as inside, so an ear touching another
// corner is not cut.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}
// Ear clipping of a counter-clockwise simple polygon; triangles as index triples.
std::vector<int> triangulate(const std::vector<Vec2>& p) {
    std::vector<int> idx(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) idx[i] = static_cast<int>(i);
    std::vector<int> out;
    std::size_t guard = 0;
    // Each round cuts one corner, so n corners give n - 2 triangles. For a unit square from (0,
    // 0), the first ear is {3, 0, 1} and corners 1, 2, 3 remain as the last triangle. The guard
    // puts a fixed limit on the rounds.
    while (idx.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (std::size_t i = 0; i < idx.size(); ++i) {
            const int ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
            // Straight corners are passed over as well, since their triangle would have no area.
            if (cross2(p[ia], p[ib], p[ic]) <= 1e-9f) continue;  // reflex corner
            bool empty = true;
            // An ear may be cut only if no other remaining corner lies in it; otherwise the
            // triangle would cover ground outside the outline.
            for (int k : idx)
                if (k != ia && k != ib && k != ic && inside(p[k], p[ia], p[ib], p[ic])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            // The tip of the ear leaves the outline; its two neighbours are now joined directly.
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was cut so far
    }
    if (idx.size() == 3) out.insert(out.end(), {idx[0], idx[1], idx[2]});
    return out;
}
}  // namespace

Mesh extrusion(const std::vector<Vec2>& outlineIn, float depth) {
    Mesh m;
    if (outlineIn.size() < 3) return m;
    std::vector<Vec2> outline = outlineIn;
    // Triangulation and the outward side walls both rely on counter-clockwise order, so a
    // clockwise outline is turned round.
    if (signedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    const float z0 = -depth * 0.5f, z1 = depth * 0.5f;
    // The outline is counter-clockwise seen from +z, so the +z cap keeps its order.
    const std::vector<int> tri = triangulate(outline);
    for (std::size_t t = 0; t + 2 < tri.size(); t += 3) {
        const Vec2 a = outline[static_cast<std::size_t>(tri[t])], b = outline[static_cast<std::size_t>(tri[t + 1])],
                   c = outline[static_cast<std::size_t>(tri[t + 2])];
        m.addTriangle({a.x, a.y, z1}, {b.x, b.y, z1}, {c.x, c.y, z1});
        // The back cap swaps two corners so that it faces -z.
        m.addTriangle({a.x, a.y, z0}, {c.x, c.y, z0}, {b.x, b.y, z0});
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 u = outline[i], v = outline[(i + 1) % outline.size()];
        // With the outline counter-clockwise, this corner order turns each wall away from the
        // inside.
        m.addQuad({u.x, u.y, z0}, {v.x, v.y, z0}, {v.x, v.y, z1}, {u.x, u.y, z1});
    }
    return m;
}

}  // namespace shapes

namespace {
// Created on first use, so it does not depend on the order in which globals are set up.
std::map<std::string, std::shared_ptr<const Mesh>>& cache() {
    static std::map<std::string, std::shared_ptr<const Mesh>> c;
    return c;
}

float number(const Json& j, const char* name, float fallback) {
    float v = fallback;
    readField(j, name, v);
    return v;
}

// A plain string names a shape with default parameters: "box" is a cube with sides of 1. An object
// can set them one by one.
std::shared_ptr<Mesh> build(const Json& d) {
    std::string shape;
    if (d.is_string()) shape = d.get<std::string>();
    else if (d.is_object()) readField(d, "shape", shape);
    const Json empty = Json::object();
    const Json& p = d.is_object() ? d : empty;
    Mesh m;
    if (shape == "box") {
        Vec3 size = Vec3::one();
        readField(p, "size", size);
        m = shapes::box(size);
    } else if (shape == "cylinder" || shape == "cone") {
        const float r = number(p, "radius", 0.5f);
        // The top radius follows the bottom one unless given, which makes a straight cylinder; a
        // cone forces it to 0.
        const float top = shape == "cone" ? 0.0f : number(p, "radiusTop", r);
        m = shapes::cylinder(r, number(p, "height", 1), static_cast<int>(number(p, "segments", 8)), top);
    } else if (shape == "sphere") {
        m = shapes::sphere(number(p, "radius", 0.5f), static_cast<int>(number(p, "segments", 8)),
                           static_cast<int>(number(p, "rings", 6)));
    } else if (shape == "plane") {
        Vec2 size{1, 1};
        readField(p, "size", size);
        m = shapes::plane(size);
    } else if (shape == "extrusion") {
        std::vector<Vec2> pts;
        if (auto it = p.find("points"); it != p.end() && it->is_array())
            for (const auto& e : *it) {
                Vec2 v;
                // Entries that are not a valid point are left out; with fewer than three left, the
                // extrusion is an empty mesh, not null.
                if (readVec2(e, v)) pts.push_back(v);
            }
        m = shapes::extrusion(pts, number(p, "depth", 1));
    } else {
        Log::warning("Mesh: unknown shape " + d.dump());
        return nullptr;
    }
    Vec3 offset{};
    if (readField(p, "offset", offset) && offset.sqrLength() > 0) {
        Mesh moved;
        // Appending to an empty mesh moves the vertices and works out the bounds afresh.
        moved.append(m, Mat4::translation(offset));
        return std::make_shared<Mesh>(moved);
    }
    return std::make_shared<Mesh>(m);
}
}  // namespace

std::shared_ptr<const Mesh> MeshLibrary::get(const Json& description) {
    // The key is the description's JSON text, so "box" and {"shape": "box"} are cached as two
    // meshes, though they look the same.
    const std::string key = description.dump();
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    std::shared_ptr<const Mesh> mesh = build(description);
    // A failed build is not cached, so an unknown shape is warned about on each request.
    if (mesh) c.emplace(key, mesh);
    return mesh;
}

std::size_t MeshLibrary::cachedCount() { return cache().size(); }
// Renderers that hold a mesh keep it alive through their shared pointer; a later get() builds a
// new one with a new id.
void MeshLibrary::clear() { cache().clear(); }

}  // namespace engine
