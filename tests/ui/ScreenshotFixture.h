#pragma once
// The running game drawn offscreen at a phone's resolution, its frames read back from their
// screenshots and measured by region and colour. Each screenshot is kept in the build's
// "screenshots" folder under the test's name and the resolution, to be looked at.
#include "ScreensFixture.h"

#include "engine/render/Picture.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace TestSupport {

struct Resolution {
    int width, height;
};

inline std::string ResolutionName(const ::testing::TestParamInfo<Resolution>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class ScreenshotTest : public ScreensTest, public ::testing::WithParamInterface<Resolution> {
protected:
    void SetUp() override {
        renderer = OpenOffscreen(GetParam().width, GetParam().height);
        ASSERT_TRUE(renderer);
        BootGame();
        Run(0.6); // the first screen has faded in
    }
    // The game as the test wants it started: saved data written first, or nothing started yet.
    virtual void BootGame() { Boot(); }
    void TearDown() override { Engine::RenderSettings::Reset(); }

    // The next frame, kept as <test>_<width>x<height>.png.
    std::unique_ptr<Engine::Texture2D> Shot(const std::string& name) {
        std::filesystem::create_directories(TANKMERGE_SCREENSHOTS);
        const std::string path = (std::filesystem::path(TANKMERGE_SCREENSHOTS) /
                                  (name + "_" + std::to_string(GetParam().width) + "x" +
                                   std::to_string(GetParam().height) + ".png"))
                                     .string();
        Engine::ScreenCapture::CaptureScreenshot(path);
        runtime.Step();
        auto image = std::make_unique<Engine::Texture2D>();
        std::string error;
        EXPECT_TRUE(image->LoadImage(path, error)) << error;
        return image;
    }
    // The mean colour of the middle of an element's rectangle (`keep` of its width and height).
    static Engine::Color MeanOf(const Engine::Texture2D& image, const Engine::Component& element,
                                float keep = 0.5f) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&element.transform());
        const auto corners = rect->GetWorldCorners();
        const Engine::Vector2 low(corners[0]), high(corners[2]);
        const Engine::Vector2 centre = (low + high) * 0.5f, half = (high - low) * (keep * 0.5f);
        return Mean(image, static_cast<int>(centre.x - half.x), static_cast<int>(centre.y - half.y),
                    static_cast<int>(centre.x + half.x) + 1, static_cast<int>(centre.y + half.y) + 1);
    }
    // The screen rectangle an element covers now, in pixels from the bottom-left.
    struct Area {
        int x0, y0, x1, y1;
    };
    static Area AreaOf(const Engine::Component& element) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&element.transform());
        const auto corners = rect->GetWorldCorners();
        return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y),
                static_cast<int>(corners[2].x), static_cast<int>(corners[2].y)};
    }
    // The share of an area's pixels on the screen whose colour passes the test (labels, checks,
    // glyphs); what lies off the screen does not count.
    template <class Test> static float Share(const Engine::Texture2D& image, const Area& area, Test test) {
        int passing = 0, all = 0;
        for (int y = std::max(area.y0, 0); y < std::min(area.y1, image.height()); ++y)
            for (int x = std::max(area.x0, 0); x < std::min(area.x1, image.width()); ++x, ++all)
                passing += test(image.GetPixel(x, y)) ? 1 : 0;
        return all ? static_cast<float>(passing) / static_cast<float>(all) : 0;
    }
    template <class Test>
    static float Share(const Engine::Texture2D& image, const Engine::Component& element, Test test) {
        return Share(image, AreaOf(element), test);
    }

    std::unique_ptr<Engine::RenderSystem> renderer;
};

// Colour families the checks speak of.
inline bool Bluish(const Engine::Color& c) {
    return c.b > c.r + 0.15f && c.b > c.g + 0.05f;
}
inline bool Golden(const Engine::Color& c) {
    return c.r > 0.8f && c.g > 0.55f && c.b < 0.4f;
}
inline bool Greenish(const Engine::Color& c) {
    return c.g > c.r + 0.15f && c.g > c.b + 0.1f;
}
inline bool Whitish(const Engine::Color& c) {
    return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
}
inline bool Reddish(const Engine::Color& c) {
    return c.r > 0.7f && c.g < 0.45f && c.b < 0.4f;
}

} // namespace TestSupport
