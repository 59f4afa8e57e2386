#include "engine/render/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace Engine;
using TestSupport::Brightness;
using TestSupport::Mean;

namespace {

// The engine's sample scene file drawn offscreen and read back from its screenshot: the sky above, the grass
// below, every shape where the camera says it is and in its own colour, shadows on the grass.
TEST(EngineSampleScene, DrawsSkyGroundShapesAndShadows) {
    Runtime runtime;
    WindowOptions options;
    options.headless = true;
    std::string error;
    std::unique_ptr<RenderSystem> renderer = RenderSystem::Open(options, error);
    ASSERT_TRUE(renderer) << error;
    Resources::Root(TANKMERGE_ASSETS);
    SceneManager::LoadScene("EngineSample");
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tankmerge_sample_scene_" + std::to_string(getpid()) + ".png"))
                                 .string();
    runtime.RunFrames(2);
    ScreenCapture::CaptureScreenshot(path);
    runtime.Step();
    Texture2D image;
    ASSERT_TRUE(image.LoadImage(path, error)) << error;
    std::filesystem::remove(path);
    ASSERT_EQ(image.width(), 540);
    ASSERT_EQ(image.height(), 960);

    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto around = [&](Vector3 world, int r = 6) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return Mean(image, int(p.x) - r, int(p.y) - r, int(p.x) + r, int(p.y) + r);
    };
    const Color sky = Mean(image, 0, 900, 540, 960);
    EXPECT_GT(sky.b, sky.r + 0.1f);
    const Color grass = Mean(image, 200, 20, 340, 80);
    EXPECT_GT(grass.g, grass.r + 0.1f);
    EXPECT_GT(grass.g, grass.b + 0.1f);

    const Color red = around({-2.5f, 1.5f, -1}), blue = around({2.5f, 0.9f, -1.9f}),
                yellow = around({0, 1, 3.5f});
    EXPECT_GT(red.r, 0.5f);
    EXPECT_LT(red.g, 0.25f);
    EXPECT_GT(blue.b, 0.5f);
    EXPECT_LT(blue.r, 0.25f);
    EXPECT_GT(yellow.r, 0.5f);
    EXPECT_GT(yellow.g, 0.5f);
    EXPECT_LT(yellow.b, 0.3f);
    // The sun shines from the right and from behind the camera: the sphere's shadow lies on the
    // grass behind it and to its left, the grass in front of it is open.
    EXPECT_LT(Brightness(around({1.6f, 0, -0.2f}, 3)), Brightness(around({2.5f, 0, -3.2f}, 3)) * 0.8f);
    EXPECT_GT(renderer->LastFrame().renderers, 5);
    RenderSettings::Reset();
}

} // namespace
