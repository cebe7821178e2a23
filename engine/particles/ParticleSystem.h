// Particle effects: sparks, smoke puffs, frost, fire and heal glows. A system emits
// particles at a rate and in bursts from a shape, moves them under gravity and drag, and
// shapes their size and colour over their life. Particles live in a buffer allocated once
// (maxParticles), so a running effect never allocates. The renderer draws `particles()`.
//
// Authored properties (all optional):
//   "duration": 1, "looping": true, "playOnAwake": true, "startDelay": 0,
//   "lifetime": [min, max], "speed": [min, max], "size": [min, max]  (or a single number),
//   "color": colour, "color2": colour (each particle picks between the two),
//   "gravity": [x, y, z] (world acceleration), "drag": 0 (per second),
//   "rate": particles per second, "bursts": [[time, count], ...] (per cycle),
//   "shape": {"type": "point" | "sphere" | "hemisphere" | "cone" | "box" | "circle",
//             "radius": 0.5, "angle": 25, "size": [1, 1, 1], "surface": false},
//   "maxParticles": 100, "sizeOverLife": curve, "colorOverLife": gradient (ParticleCurves.h),
//   "space": "world" | "local", "blend": "alpha" | "additive"
// Shapes emit along the system's local up axis (+y): cones and hemispheres open upwards,
// boxes push up, circles push outwards in the local x-z plane, spheres outwards.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/particles/ParticleCurves.h"
#include "engine/scene/RenderList.h"

namespace engine {

// One live particle as the renderer sees it: world position, size and colour.
struct Particle {
    Vec3 position;
    float size = 0;
    Color color;
};

enum class ParticleBlend { Alpha, Additive };
enum class ParticleSpace { World, Local };
enum class ParticleShapeType { Point, Sphere, Hemisphere, Cone, Box, Circle };

struct FloatRange {
    float min = 1, max = 1;
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Point;
    float radius = 0.5f;
    float angle = 25.0f;  // cone half-angle, degrees
    Vec3 size = Vec3::one();
    bool surface = false;  // emit from the surface only (sphere, hemisphere, circle)
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

class ParticleSystem : public Component {
public:
    float duration = 1.0f;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    FloatRange lifetime{1, 1};
    FloatRange speed{1, 1};
    FloatRange size{0.2f, 0.2f};
    Color color = Color::white();
    Color color2 = Color::white();
    Vec3 gravity;
    float drag = 0;
    float rate = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    int maxParticles = 100;
    FloatCurve sizeOverLife;
    ColorGradient colorOverLife;
    ParticleSpace space = ParticleSpace::World;
    ParticleBlend blend = ParticleBlend::Alpha;

    void load(const Json& props) override;

    // Starts emitting (from the start of a cycle unless it is already playing).
    // withChildren: also every particle system below this object.
    void play(bool withChildren = true);
    // Stops emitting; live particles finish their lives unless `clearParticles`.
    void stop(bool withChildren = true, bool clearParticles = false);
    // Removes every live particle.
    void clear(bool withChildren = true);
    // Emits `count` particles at once (capped by the free room in the buffer).
    void emit(int count);

    // Playing: emitting, or a finished non-looping cycle whose particles are still alive.
    bool isPlaying() const { return run_.playing; }
    bool isEmitting() const { return run_.playing && run_.emitting; }
    // Has live particles.
    bool isAlive() const { return run_.count > 0; }
    // Seconds into the current cycle.
    float time() const { return run_.time; }

    // Live particles for drawing, in world space.
    std::span<const Particle> particles() const { return {run_.view.data(), run_.count}; }
    std::size_t particleCount() const { return run_.count; }

    // Advances the simulation (called by update; tests and tools may step it directly).
    void simulate(float dt);

    // Every enabled system on an active object (the renderer draws the ones with particles).
    static std::span<ParticleSystem* const> all() { return RenderList<ParticleSystem>::all(); }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct State {
        Vec3 position;  // world or local, as `space` says
        Vec3 velocity;
        float age = 0;
        float lifetime = 1;
        float startSize = 0;
        Color startColor;
    };
    // Run-time state; copies of a system start with none.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) { return *this; }
        std::vector<State> state;
        std::vector<Particle> view;
        std::size_t count = 0;
        bool playing = false;
        bool emitting = false;
        float time = 0;        // seconds into the cycle
        float delayLeft = 0;
        float emitCarry = 0;   // fractional particles owed by the rate
        std::uint32_t seed = 0;
    };

    void allocate();
    void forEachSystem(bool withChildren, void (*fn)(ParticleSystem&, void*), void* ctx);
    static void visitSystems(GameObject& object, void (*fn)(ParticleSystem&, void*), void* ctx);
    void spawn(const Mat4& toWorld, const Quat& worldRotation);
    void emitBurstsBetween(float from, float to, const Mat4& toWorld, const Quat& worldRotation);
    float random01();
    float randomRange(FloatRange r) { return lerp(r.min, r.max, random01()); }
    Vec3 randomUnit();

    Run run_;

    // Place in the render list; copies start outside it.
    struct Slot {
        int index = -1;
        Slot() = default;
        Slot(const Slot&) {}
        Slot& operator=(const Slot&) { return *this; }
        Slot& operator=(int i) {
            index = i;
            return *this;
        }
    };
    friend class RenderList<ParticleSystem>;
    Slot slot_;
};

}  // namespace engine
