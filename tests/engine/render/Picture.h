#pragma once
// A rendered frame read back from its PNG, with the measures the render tests compare: the mean
// colour of a screen rectangle (pixels from the bottom-left, like screen points) and colour
// closeness with a tolerance, never exact bytes.
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace TestSupport {

// A renderer on SDL's offscreen driver with a screen of the given size, the scene settings at
// their defaults; null (with a failure) when it cannot open.
inline std::unique_ptr<Engine::RenderSystem> OpenOffscreen(int width, int height) {
    Engine::RenderSettings::Reset();
    Engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.headless = true;
    std::string error;
    auto renderer = Engine::RenderSystem::Open(options, error);
    EXPECT_TRUE(renderer) << error;
    return renderer;
}

// Runs the next frame and reads what it drew back from its screenshot.
inline std::unique_ptr<Engine::Texture2D> NextFrame(Engine::Runtime& runtime) {
    // ctest runs tests side by side: each process writes its own file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("tankmerge_frame_" + std::to_string(getpid()) + ".png"))
            .string();
    Engine::ScreenCapture::CaptureScreenshot(path);
    runtime.Step();
    auto image = std::make_unique<Engine::Texture2D>();
    std::string error;
    EXPECT_TRUE(image->LoadImage(path, error)) << error;
    std::filesystem::remove(path);
    return image;
}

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

inline float Brightness(const Engine::Color& c) {
    return (c.r + c.g + c.b) / 3;
}

inline ::testing::AssertionResult Near(const Engine::Color& actual, const Engine::Color& expected,
                                       float tolerance = 0.04f) {
    if (Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ") is not near ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

} // namespace TestSupport
