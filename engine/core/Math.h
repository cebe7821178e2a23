// Small vector, quaternion and matrix types for scenes, the camera and the interface.
// Angles are in degrees wherever the game sees them; radians stay inside this file.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares components exactly, with no tolerance, so results of different calculations can
    // differ by a rounding step and count as unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float ax, float ay, float az) : x(ax), y(ay), z(az) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only comparing lengths; the limit must then be squared too, so
    // "shorter than 3" becomes sqrLength() < 9.
    constexpr float sqrLength() const { return x * x + y * y + z * z; }
    // A vector of length 1e-7 or less comes back as zero instead of being divided by almost
    // nothing, so callers can't count on a unit result for every input.
    Vec3 normalized() const {
        const float l = length();
        return l > 1e-7f ? *this / l : Vec3{};
    }
    // These constants fix the axes: x is right, y is up and z is forward. Quat::euler builds its
    // three rotations on them.
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of the arguments sets the sign: cross(right, up) gives (0, 0, 1), which is forward,
// and cross(up, right) gives (0, 0, -1).
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// t is not clamped, so values outside [0, 1] run past the ends: from 2 to 6, t = 0.25 gives 3 and
// t = 1.5 gives 8. Pass t through clamp01 where it must stay between them.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
// NaN fails both comparisons and is returned unchanged.
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}
    constexpr bool operator==(const Vec4&) const = default;
};

// Colour with components in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    // Leaving out alpha gives an opaque colour. Values are stored as given, so keeping them in [0,
    // 1] is up to the caller.
    constexpr Color(float ar, float ag, float ab, float aa = 1) : r(ar), g(ag), b(ab), a(aa) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Quat {
    // The default is the identity rotation, which needs w = 1; four zeros would not be a rotation.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float ax, float ay, float az, float aw) : x(ax), y(ay), z(az), w(aw) {}
    // Compares components, not rotations: q and -q turn a vector the same way but are unequal
    // here.
    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat identity() { return {}; }
    // The axis may have any length above the cutoff in normalized(), but needs a direction. A
    // quaternion holds half the angle: 90 degrees about up gives h = 45 degrees and roughly (0,
    // 0.7071, 0, 0.7071).
    static Quat angleAxis(float degrees, Vec3 axis) {
        const Vec3 n = axis.normalized();
        const float h = degrees * kDeg2Rad * 0.5f;
        const float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }
    // Rotation about z, then x, then y (the usual order for a scene's Euler angles).
    static Quat euler(Vec3 degrees) {
        // The rightmost factor acts on a vector first, so z stands last in the product and y
        // first. Swapping factors changes the resulting orientation.
        return angleAxis(degrees.y, Vec3::up()) * angleAxis(degrees.x, Vec3::right()) *
               angleAxis(degrees.z, Vec3::forward());
    }
    // Rotation that turns the forward axis (+z) towards `direction`, keeping `up` up.
    static Quat lookRotation(Vec3 direction, Vec3 up = Vec3::up());

    // Composes rotations so that (a * b) * v equals a * (b * v) for unit quaternions; the order
    // matters.
    constexpr Quat operator*(Quat o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates v with two cross products instead of building a matrix, and needs a unit quaternion.
    // With 90 degrees about up and v = (0, 0, 1), t is about (1.414, 0, 0), t * w adds (1, 0, 0)
    // and cross(q, t) adds (0, 0, -1), so forward becomes right.
    Vec3 operator*(Vec3 v) const {
        const Vec3 q{x, y, z};
        const Vec3 t = cross(q, v) * 2.0f;
        return v + t * w + cross(q, t);
    }
    // Negating the vector part undoes the rotation only for a unit quaternion, as there is no
    // division by the squared length.
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    // Counters the drift in length that repeated products build up. A length of 1e-7 or less
    // yields the identity, not zeros, so the result still works as a rotation.
    Quat normalized() const {
        const float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 1e-7f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    Vec3 eulerAngles() const;
};

Quat slerp(Quat a, Quat b, float t);
float angleBetween(Quat a, Quat b);  // degrees
// Turns `from` towards `to` by at most maxDegrees.
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

// Column-major 4x4 matrix (OpenGL layout): m[column * 4 + row].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(Vec3 t);
    static Mat4 scaling(Vec3 s);
    static Mat4 rotation(Quat q);
    static Mat4 trs(Vec3 t, Quat r, Vec3 s);
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static Mat4 lookAt(Vec3 eye, Vec3 target, Vec3 up);

    // Takes the row first although storage runs column by column: at(1, 3) is m[13]. Indices are
    // not checked and must be 0 to 3.
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 transformVector(Vec3 v) const;
    Vec4 operator*(Vec4 v) const;
    Mat4 inverse() const;
};

}  // namespace engine

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    // The parameter is a true distance only while direction has unit length, which nothing here
    // enforces; negative values give points behind the origin.
    Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
