/*
 * Turns JSON values into vectors and colours and words the message for a field that cannot be
 * read. Each reader checks the shape and every element before it assigns, so a failure cannot
 * leave a half-written result.
 */
#include "engine/core/Json.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "engine/core/ContentProblems.h"

namespace engine {

bool readVec2(const Json& j, Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool readVec3(const Json& j, Vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
    return true;
}

bool readColor(const Json& j, Color& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        // strtol stops quietly at a bad digit, so all digits are checked first. The cast matters
        // because isxdigit is undefined for negative char values.
        for (std::size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        auto byte = [&](std::size_t at) { return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
        // "#ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1.
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return true;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    // Array numbers are taken as they are, without clamping to 0..1.
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    return true;
}

void reportFieldType(const char* name, const char* expected, const Json& found) {
    // Other readers (materials, graphs, clips) check their files themselves.
    const std::string_view component = ContentProblems::currentComponent();
    if (component.empty()) return;
    std::string text = "Component ";
    text += component;
    text += ": \"";
    text += name;
    text += "\" must be ";
    text += expected;
    std::string shown = found.dump();
    // Long values are cut to 37 bytes plus three dots, 40 in all, to keep the message short.
    if (shown.size() > 40) {
        shown.resize(37);
        shown += "...";
    }
    text += ", not ";
    text += shown;
    text += "; the default is kept";
    ContentProblems::report(text);
}

}  // namespace engine
