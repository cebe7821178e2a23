// The JSON type used for authored content (scenes, templates, data lists).
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Readers for the small value types content uses; a missing or malformed value leaves
// `out` unchanged and returns false.
bool readVec2(const Json& j, Vec2& out);
bool readVec3(const Json& j, Vec3& out);
bool readColor(const Json& j, Color& out);  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb[aa]"

// Copies a field when present and of a fitting type: `readField(props, "speed", mSpeed)`.
template <class T>
bool readField(const Json& props, const char* name, T& out) {
    auto it = props.find(name);
    if (it == props.end() || it->is_null()) return false;
    try {
        if constexpr (std::is_same_v<T, Vec3>) return readVec3(*it, out);
        else if constexpr (std::is_same_v<T, Vec2>) return readVec2(*it, out);
        else if constexpr (std::is_same_v<T, Color>) return readColor(*it, out);
        else if constexpr (std::is_enum_v<T>) {
            if (!it->is_number_integer()) return false;
            out = static_cast<T>(it->template get<int>());
            return true;
        } else {
            out = it->template get<T>();
            return true;
        }
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace engine
