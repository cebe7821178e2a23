// A 64-bit fingerprint of plain values (FNV-1a), for telling cheaply whether two frames would
// draw the same picture. Numbers are taken by their bits, so values that compare equal but
// are written differently (0 and -0) count as a change: at worst a frame is drawn again.
//
//   engine::Fingerprint f;
//   f.add(model);  f.add(colour);  f.add(text);
//   if (f.value() != last) ...
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Math.h"

namespace engine {

class Fingerprint {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001b3ull;
    }
    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T>)
    void add(T value) {
        add(&value, sizeof value);
    }
    void add(std::string_view text) {
        add(text.size());
        add(text.data(), text.size());
    }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
    void add(Vec3 v) {
        add(v.x);
        add(v.y);
        add(v.z);
    }
    void add(const Vec4& v) {
        add(Vec3{v.x, v.y, v.z});
        add(v.w);
    }
    void add(const Color& c) {
        add(Vec4{c.r, c.g, c.b, c.a});
    }
    void add(const Mat4& m) { add(m.m, sizeof m.m); }

    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
