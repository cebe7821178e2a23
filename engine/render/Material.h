// Simple materials: a colour and a few switches, authored as JSON under "Materials/"
// ("Materials/Wood", "Materials/PumpkinSeeds", "Materials/UIGrayscale"):
//   { "color": "#8a5a33", "unlit": false, "transparent": false, "grayscale": false,
//     "emission": 0.0, "doubleSided": false }
// 3D renderers multiply their vertex colours by the material colour; interface images
// drawn with a greyscale material lose their colour.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

class Resources;

class Material {
public:
    std::string name;           // "Wood"
    Color color = Color::white();
    bool unlit = false;         // no light or shade: glowing things, interface pictures
    bool transparent = false;   // blended, drawn after the opaque objects
    bool grayscale = false;     // drawn in shades of grey (interface)
    float emission = 0;         // 0..1: how much of the colour shows without light
    bool doubleSided = false;   // both faces drawn (leaves, banners)

    // Reads the authored fields; unknown ones are ignored.
    void read(const Json& j);

    // The material at a resource path of the running engine ("Materials/Wood"), or nullptr
    // when there is none or the file is not a material (logged).
    static std::shared_ptr<Material> load(std::string_view path);
    static void registerLoader(Resources& resources);
};

}  // namespace engine
