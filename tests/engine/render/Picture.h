#pragma once
// A rendered frame read back from its PNG, with the measures the render tests compare: the mean
// colour of a screen rectangle (pixels from the bottom-left, like screen points) and colour
// closeness with a tolerance, never exact bytes.
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace TestSupport {

inline Engine::Color Mean(const Engine::Texture2D& image, int x0, int y0, int x1, int y1) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Engine::Color c = image.GetPixel(x, y);
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
        }
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

inline float Distance(const Engine::Color& a, const Engine::Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline float Brightness(const Engine::Color& c) { return (c.r + c.g + c.b) / 3; }

inline ::testing::AssertionResult Near(const Engine::Color& actual, const Engine::Color& expected, float tolerance = 0.04f) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ") is not near (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ")";
}

} // namespace TestSupport
