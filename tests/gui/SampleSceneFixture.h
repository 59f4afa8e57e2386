#pragma once
// A sample scene of the interface drawn offscreen at 540 x 960: the scene loaded, its screen stack
// started (`gui`), a scripted player ready (`input`), and the colours drawn measured where the
// elements lie.
#include "engine/render/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/common/Managers.h"
#include "gui/MGui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace GuiTests {

struct Point {
    int x, y;
};

class SampleScene : public ::testing::Test {
protected:
    static constexpr int Width = 540, Height = 960;

    // Opens the offscreen screen and loads the scene; the test fails when its stack does not start.
    void Open(const std::string& scene) {
        renderer = TestSupport::OpenOffscreen(Width, Height);
        ASSERT_TRUE(renderer);
        Engine::Resources::Root(TANKMERGE_ASSETS);
        Engine::SceneManager::LoadScene(scene);
        runtime.Step();
        gui = Selvane::Common::ManagersCore::Managers::Resolve<Quarvin::Gui::MGui>();
        ASSERT_TRUE(gui) << "the sample scene's stack started";
    }
    void TearDown() override {
        renderer.reset();
        Engine::RenderSettings::Reset();
        Engine::Resources::UnloadAll();
    }
    // The screen point at the middle of an element.
    static Point CentreOf(const Engine::GameObject& object) {
        const auto c = static_cast<const Engine::RectTransform&>(object.transform()).GetWorldCorners();
        return {static_cast<int>((c[0].x + c[2].x) / 2), static_cast<int>((c[0].y + c[2].y) / 2)};
    }
    // The mean colour of the 6 x 6 pixels around the point.
    static Engine::Color At(const Engine::Texture2D& image, Point p) {
        return TestSupport::Mean(image, p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    }

    Engine::Runtime runtime;
    std::unique_ptr<Engine::RenderSystem> renderer;
    Engine::InputSystem input;
    Quarvin::Gui::MGui* gui = nullptr;
};

} // namespace GuiTests
