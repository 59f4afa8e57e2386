#pragma once
// A colour ramp over 0..1 made of colour keys and alpha keys, blended linearly. Trails and
// particles colour themselves by age through one of these.
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

struct GradientColorKey {
    Color color; // its alpha is ignored: alpha comes from the alpha keys
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    // White and opaque everywhere.
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // From one colour (alpha included) at 0 to another at 1.
    static Gradient Between(const Color& from, const Color& to);

    // The colour at `time`, clamped to [0, 1]; white where no colour key exists, opaque where no
    // alpha key exists.
    Color Evaluate(float time) const;
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

// Content files read gradients through the converter this module registers (AnimContent.cpp).
void SerializedByItsModule(const Gradient*);

} // namespace Engine
