// Piecewise-linear curves over a particle's life (0 at birth, 1 at death): a size
// multiplier and a colour multiplier. Authored as lists of keys:
//   "sizeOverLife": [[0, 0.2], [0.3, 1], [1, 0]]
//   "colorOverLife": [[0, 1, 1, 1, 1], [1, 1, 0.4, 0.1, 0]]   (t, r, g, b, a)
// An empty curve is the constant 1.
#pragma once

#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace engine {

class FloatCurve {
public:
    struct Key {
        float t;
        float value;
    };
    void load(const Json& keys);
    void add(float t, float value);
    float evaluate(float t) const;
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;  // sorted by t
};

class ColorGradient {
public:
    struct Key {
        float t;
        Color color;
    };
    void load(const Json& keys);
    void add(float t, Color color);
    Color evaluate(float t) const;
    bool empty() const { return keys_.empty(); }

private:
    std::vector<Key> keys_;  // sorted by t
};

}  // namespace engine
