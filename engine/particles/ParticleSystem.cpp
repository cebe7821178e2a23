/*
 * Simulates particle effects in two parallel buffers: run_.state holds the moving particles and
 * run_.view the world-space copy handed out for drawing, with live particles packed into the first
 * run_.count slots of the state. Each update runs simulate, which uses up the start delay, spawns
 * from the rate and the bursts, ages and moves the particles, then rebuilds the view. play and
 * stop mostly set flags that the next simulate acts on. The buffers must be sized by allocate
 * before anything spawns; awake, play and emit see to that.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr int kMaxParticlesCap = 10000;
std::uint32_t gNextSeed = 0x9E3779B9u;

// Accepts one number for both ends or a [min, max] pair. A missing or malformed property leaves
// `out` as it was, so defaults survive.
bool readRange(const Json& props, const char* name, FloatRange& out) {
    auto it = props.find(name);
    if (it == props.end()) return false;
    if (it->is_number()) {
        out.min = out.max = it->get<float>();
        return true;
    }
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        out.min = (*it)[0].get<float>();
        out.max = (*it)[1].get<float>();
        return true;
    }
    return false;
}

ParticleShapeType shapeType(const std::string& s) {
    if (s == "sphere") return ParticleShapeType::Sphere;
    if (s == "hemisphere") return ParticleShapeType::Hemisphere;
    if (s == "cone") return ParticleShapeType::Cone;
    if (s == "box") return ParticleShapeType::Box;
    if (s == "circle") return ParticleShapeType::Circle;
    return ParticleShapeType::Point;
}

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleSystem::load(const Json& props) {
    readField(props, "duration", duration);
    readField(props, "looping", looping);
    readField(props, "playOnAwake", playOnAwake);
    readField(props, "startDelay", startDelay);
    readRange(props, "lifetime", lifetime);
    readRange(props, "speed", speed);
    readRange(props, "size", size);
    // A lone "color" must give a uniform effect, so color2 follows it before "color2" is read;
    // otherwise particles would blend towards the old color2.
    if (readField(props, "color", color)) color2 = color;
    readField(props, "color2", color2);
    readField(props, "gravity", gravity);
    readField(props, "drag", drag);
    readField(props, "rate", rate);
    readField(props, "maxParticles", maxParticles);
    if (auto b = props.find("bursts"); b != props.end() && b->is_array()) {
        bursts.clear();
        for (const Json& e : *b)
            if (e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_number())
                bursts.push_back({e[0].get<float>(), e[1].get<int>()});
    }
    if (auto s = props.find("shape"); s != props.end() && s->is_object()) {
        std::string type;
        if (readField(*s, "type", type)) shape.type = shapeType(type);
        readField(*s, "radius", shape.radius);
        readField(*s, "angle", shape.angle);
        readField(*s, "size", shape.size);
        readField(*s, "surface", shape.surface);
    }
    if (auto c = props.find("sizeOverLife"); c != props.end()) sizeOverLife.load(*c);
    if (auto c = props.find("colorOverLife"); c != props.end()) colorOverLife.load(*c);
    std::string text;
    // Text other than "local" selects world space, and likewise text other than "additive" below
    // selects alpha blending.
    if (readField(props, "space", text)) space = text == "local" ? ParticleSpace::Local : ParticleSpace::World;
    if (readField(props, "blend", text)) blend = text == "additive" ? ParticleBlend::Additive : ParticleBlend::Alpha;
    maxParticles = std::clamp(maxParticles, 1, kMaxParticlesCap);
    // simulate wraps the cycle time with fmod by duration, which needs a positive divisor.
    if (duration <= 0) duration = 0.01f;
    if (!run_.state.empty()) allocate();  // loaded after waking: resize the buffer now
}

void ParticleSystem::allocate() {
    const auto n = static_cast<std::size_t>(std::clamp(maxParticles, 1, kMaxParticlesCap));
    // An unchanged size keeps the live particles; a new size drops them all, since both buffers
    // are refilled.
    if (run_.state.size() == n) return;
    run_.state.assign(n, State{});
    run_.view.assign(n, Particle{});
    run_.count = 0;
}

void ParticleSystem::awake() {
    run_.seed = gNextSeed;
    gNextSeed = gNextSeed * 1664525u + 1013904223u;
    // Xorshift maps zero to zero for ever, so a zero seed would make each draw return 0.
    if (run_.seed == 0) run_.seed = 1;
    allocate();
}

void ParticleSystem::onEnable() {
    RenderList<ParticleSystem>::add(*this, slot_.index);
    // Runs on each enable, not just the first. Only this system is started, without touching
    // systems on child objects.
    if (playOnAwake) play(false);
}

void ParticleSystem::onDisable() {
    RenderList<ParticleSystem>::remove(slot_.index);
    run_.playing = false;
    run_.emitting = false;
    run_.count = 0;
}

void ParticleSystem::update() { simulate(Time::deltaTime()); }

// The callbacks are plain function pointers, so their lambdas capture nothing and arguments travel
// through ctx. With children, other particle systems on this same object are visited too.
void ParticleSystem::forEachSystem(bool withChildren, void (*fn)(ParticleSystem&, void*), void* ctx) {
    if (!withChildren) {
        fn(*this, ctx);
        return;
    }
    // Walked in place rather than gathered into a list: effects start and stop on every hit.
    visitSystems(gameObject(), fn, ctx);
}

void ParticleSystem::visitSystems(GameObject& object, void (*fn)(ParticleSystem&, void*), void* ctx) {
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (auto* s = dynamic_cast<ParticleSystem*>(&object.componentAt(i))) fn(*s, ctx);
    for (std::size_t i = 0; i < object.childCount(); ++i) visitSystems(*object.child(i), fn, ctx);
}

void ParticleSystem::play(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& s, void*) {
        // A system still emitting is left alone, but one whose cycle has ended while particles
        // live on restarts. Those particles stay, because the count is not reset unless allocate
        // changes the buffer size.
        if (s.run_.playing && s.run_.emitting) return;
        s.allocate();
        s.run_.playing = true;
        s.run_.emitting = true;
        s.run_.time = 0;
        s.run_.emitCarry = 0;
        s.run_.delayLeft = s.startDelay;
    }, nullptr);
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
    forEachSystem(withChildren, [](ParticleSystem& s, void* ctx) {
        // Only the flags change, so simulate goes on ageing and moving the particles that remain.
        s.run_.playing = false;
        s.run_.emitting = false;
        if (*static_cast<bool*>(ctx)) s.run_.count = 0;
    }, &clearParticles);
}

void ParticleSystem::clear(bool withChildren) {
    forEachSystem(withChildren, [](ParticleSystem& s, void*) { s.run_.count = 0; }, nullptr);
}

float ParticleSystem::random01() {
    // xorshift32: each system has its own stream, so effects never disturb the game's draws.
    std::uint32_t x = run_.seed;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    run_.seed = x;
    // The top 24 bits fit a float exactly, so the result lies in [0, 1) and cannot round up to 1.
    return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

Vec3 ParticleSystem::randomUnit() {
    // A height drawn evenly from [-1, 1) with an even angle covers the sphere uniformly, without
    // crowding at the poles. The height goes into y.
    const float z = random01() * 2 - 1;
    const float a = random01() * 2 * kPi;
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), z, r * std::sin(a)};
}

void ParticleSystem::spawn(const Mat4& toWorld, const Quat& worldRotation) {
    // A full buffer drops the new particle rather than replacing a live one.
    if (run_.count >= run_.state.size()) return;
    Vec3 pos, dir = Vec3::up();
    switch (shape.type) {
        case ParticleShapeType::Point: break;
        case ParticleShapeType::Sphere:
        case ParticleShapeType::Hemisphere: {
            dir = randomUnit();
            if (shape.type == ParticleShapeType::Hemisphere) dir.y = std::fabs(dir.y);
            // Volume grows with the cube of the radius, so the cube root spreads particles evenly:
            // a draw of 0.125 lands at half the radius, leaving one eighth of them inside it.
            const float r = shape.surface ? 1.0f : std::cbrt(random01());
            pos = dir * (shape.radius * r);
            break;
        }
        case ParticleShapeType::Cone: {
            // The same r sets both offset and tilt, so particles fan out from the middle: with an
            // angle of 25, r = 0 goes straight up, r = 0.5 tilts 12.5 degrees and the rim nearly
            // 25. The square root evens out the density over the base disc.
            const float r = std::sqrt(random01());
            const float a = random01() * 2 * kPi;
            const float tilt = shape.angle * kDeg2Rad * r;
            dir = {std::sin(tilt) * std::cos(a), std::cos(tilt), std::sin(tilt) * std::sin(a)};
            pos = {r * shape.radius * std::cos(a), 0, r * shape.radius * std::sin(a)};
            break;
        }
        case ParticleShapeType::Box:
            pos = {(random01() - 0.5f) * shape.size.x, (random01() - 0.5f) * shape.size.y,
                   (random01() - 0.5f) * shape.size.z};
            break;
        case ParticleShapeType::Circle: {
            const float a = random01() * 2 * kPi;
            const float r = shape.surface ? 1.0f : std::sqrt(random01());
            dir = {std::cos(a), 0, std::sin(a)};
            pos = dir * (shape.radius * r);
            break;
        }
    }
    // Slots are reused after particles retire, so every field of State has to be set below.
    State& p = run_.state[run_.count++];
    const Vec3 vel = dir * randomRange(speed);
    // World particles take the transform at birth and are then independent of the object. Velocity
    // gets only the rotation, so scaling the object does not change their speed.
    if (space == ParticleSpace::World) {
        p.position = toWorld.transformPoint(pos);
        p.velocity = worldRotation * vel;
    } else {
        p.position = pos;
        p.velocity = vel;
    }
    p.age = 0;
    // The floor keeps age / lifetime in simulate from dividing by zero.
    p.lifetime = std::max(0.001f, randomRange(lifetime));
    p.startSize = randomRange(size);
    // One draw serves all four channels, so the colour lies on the straight blend between color
    // and color2.
    const float pick = random01();
    p.startColor = {lerp(color.r, color2.r, pick), lerp(color.g, color2.g, pick), lerp(color.b, color2.b, pick),
                    lerp(color.a, color2.a, pick)};
}

// Works whether or not the system is playing, and leaves the cycle time and the rate's carry
// alone.
void ParticleSystem::emit(int count) {
    if (run_.state.empty()) allocate();
    const Mat4 toWorld = transform().localToWorld();
    const Quat rot = transform().rotation();
    for (int i = 0; i < count; ++i) spawn(toWorld, rot);
}

void ParticleSystem::emitBurstsBetween(float from, float to, const Mat4& toWorld, const Quat& worldRotation) {
    // The interval is half-open, so a burst on the border between two steps fires once, in the
    // later step.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && b.time < to)
            for (int i = 0; i < b.count; ++i) spawn(toWorld, worldRotation);
}

void ParticleSystem::simulate(float dt) {
    if (run_.state.empty()) return;
    const Mat4 toWorld = transform().localToWorld();
    const Quat rot = transform().rotation();

    if (run_.playing && run_.emitting) {
        float step = dt;
        if (run_.delayLeft > 0) {
            // A delay that ends mid-step leaves the rest for emission: 0.010 s of delay in a 0.016
            // s step emits for 0.006 s.
            const float used = std::min(run_.delayLeft, step);
            run_.delayLeft -= used;
            step -= used;
        }
        if (run_.delayLeft <= 0) {
            const float from = run_.time;
            float to = from + step;
            // The fraction carries over so low rates still emit. At rate 10 and steps of 0.016 s
            // each adds 0.16; the seventh reaches 1.12, spawns one and keeps 0.12.
            run_.emitCarry += rate * step;
            const int n = static_cast<int>(run_.emitCarry);
            run_.emitCarry -= static_cast<float>(n);
            for (int i = 0; i < n; ++i) spawn(toWorld, rot);
            if (to >= duration) {
                // Bursts are split at the wrap. With duration 1, a looping step from 0.9 to 1.2
                // fires those in [0.9, 1), then those in [0, 0.2), and continues from 0.2.
                emitBurstsBetween(from, duration, toWorld, rot);
                if (looping) {
                    to = std::fmod(to - duration, duration);
                    emitBurstsBetween(0, to, toWorld, rot);
                } else {
                    run_.emitting = false;
                    to = duration;
                }
            } else {
                emitBurstsBetween(from, to, toWorld, rot);
            }
            run_.time = to;
        }
    }

    // Age, move and retire particles; the last one fills a retired slot.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    // Gravity is authored in world axes, so it is turned into the object's frame when velocities
    // are local.
    const Vec3 g = space == ParticleSpace::World ? gravity : rot.inverse() * gravity;
    for (std::size_t i = 0; i < run_.count;) {
        State& p = run_.state[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put, because the particle moved into this slot has not been aged
            // yet.
            p = run_.state[--run_.count];
            continue;
        }
        p.velocity = (p.velocity + g * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
    // A separate pass, so the view is built after retiring has settled which slots are live. Local
    // particles take the current transform here and so follow the object.
    for (std::size_t i = 0; i < run_.count; ++i) {
        const State& p = run_.state[i];
        const float t = p.age / p.lifetime;
        Particle& v = run_.view[i];
        v.position = space == ParticleSpace::World ? p.position : toWorld.transformPoint(p.position);
        v.size = p.startSize * sizeOverLife.evaluate(t);
        v.color = multiply(p.startColor, colorOverLife.evaluate(t));
    }
    // A finished cycle counts as playing until its last particle dies.
    if (run_.playing && !run_.emitting && run_.count == 0) run_.playing = false;
}

}  // namespace engine
