// The JSON type used for authored content (scenes, templates, data lists).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Readers for the small value types content uses; a missing or malformed value leaves
// `out` unchanged and returns false.
bool readVec2(const Json& j, Vec2& out);
bool readVec3(const Json& j, Vec3& out);
bool readColor(const Json& j, Color& out);  // [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb[aa]"

// Reports a present field that could not be read as a content problem naming the component
// being loaded (ContentProblems::ComponentScope) and the field; nothing outside a component.
void reportFieldType(const char* name, const char* expected, const Json& found);

namespace detail {
template <class T>
constexpr const char* expectedKind() {
    if constexpr (std::is_same_v<T, bool>) return "true or false";
    else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) return "a whole number";
    else if constexpr (std::is_floating_point_v<T>) return "a number";
    else if constexpr (std::is_same_v<T, std::string>) return "a text";
    else if constexpr (std::is_same_v<T, Vec3>) return "[x, y, z]";
    else if constexpr (std::is_same_v<T, Vec2>) return "[x, y]";
    else if constexpr (std::is_same_v<T, Color>) return "a colour ([r, g, b(, a)] or \"#rrggbb\")";
    else return "another kind of value";
}
}  // namespace detail

// Copies a field when present and of a fitting type: `readField(props, "speed", mSpeed)`.
// A present field of another type (or a number outside the field's range) keeps `out` and
// returns false; while a component is being loaded from content it is also reported as a
// content problem naming the component and the field.
template <class T>
bool readField(const Json& props, const char* name, T& out) {
    auto it = props.find(name);
    if (it == props.end() || it->is_null()) return false;
    bool read = false;
    try {
        if constexpr (std::is_same_v<T, Vec3>) read = readVec3(*it, out);
        else if constexpr (std::is_same_v<T, Vec2>) read = readVec2(*it, out);
        else if constexpr (std::is_same_v<T, Color>) read = readColor(*it, out);
        else if constexpr (std::is_enum_v<T>) {
            if (it->is_number_integer() && std::in_range<int>(it->template get<std::int64_t>())) {
                out = static_cast<T>(it->template get<int>());
                read = true;
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (it->is_boolean()) {
                out = it->template get<bool>();
                read = true;
            }
        } else if constexpr (std::is_integral_v<T>) {
            // Whole numbers only, and only those the field can hold (a cast would be undefined).
            if (it->is_number_unsigned() && std::in_range<T>(it->template get<std::uint64_t>())) {
                out = static_cast<T>(it->template get<std::uint64_t>());
                read = true;
            } else if (it->is_number_integer() && !it->is_number_unsigned() && std::in_range<T>(it->template get<std::int64_t>())) {
                out = static_cast<T>(it->template get<std::int64_t>());
                read = true;
            } else if (it->is_number_float()) {
                // 100.0 is a whole number too; 2.5 or 1e30 is not one the field can hold.
                const double value = it->template get<double>();
                if (std::isfinite(value) && value == std::trunc(value) && value >= static_cast<double>(std::numeric_limits<T>::min()) &&
                    value <= static_cast<double>(std::numeric_limits<T>::max())) {
                    out = static_cast<T>(value);
                    read = true;
                }
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (it->is_number()) {
                const double value = it->template get<double>();
                if (std::isfinite(value) && std::abs(value) <= static_cast<double>(std::numeric_limits<T>::max())) {
                    out = static_cast<T>(value);
                    read = true;
                }
            }
        } else {
            out = it->template get<T>();
            read = true;
        }
    } catch (const nlohmann::json::exception&) {
        read = false;
    }
    if (!read) reportFieldType(name, detail::expectedKind<T>(), *it);
    return read;
}
}  // namespace engine
