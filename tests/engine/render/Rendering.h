/*
 * SetUp opens the renderer and builds the camera, a test then fills the scene with Paint and
 * Shape, and Frame returns the image that Centre averages into one colour. The fixture owns the
 * runtime, the renderer and the materials; Paint, Shape and the camera field only expose raw
 * pointers.
 */
#pragma once
// The render tests' fixture: a small offscreen window, a camera at the origin looking along +z
// over a black background, and helpers to place shapes and read the next frame back from its PNG.
#include "Picture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TestSupport {

inline constexpr int Width = 160;
inline constexpr int Height = 240;
inline const Engine::Color Black{0, 0, 0, 1};
inline const Engine::Color Red{1, 0, 0, 1};

class Rendering : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = OpenOffscreen(Width, Height);
        // A failed assertion returns from SetUp here, leaving camera null; googletest then skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(renderer);
        camera = Engine::GameObject::Create("camera")->AddComponent<Engine::Camera>();
        camera->gameObject().tag("MainCamera");
        camera->clearFlags(Engine::CameraClearFlags::SolidColor);
        camera->backgroundColor(Black);
    }
    void TearDown() override {
        // The renderer goes while the runtime member is still alive, and the static render
        // settings are reset so that one test's changes don't reach the next.
        renderer.reset();
        Engine::RenderSettings::Reset();
    }

    // Each material sits behind its own unique_ptr, so the returned pointer stays valid when the
    // vector grows.
    Engine::Material* Paint(Engine::Color color, bool lit = false) {
        materials.push_back(std::make_unique<Engine::Material>());
        materials.back()->color(color);
        materials.back()->lit(lit);
        return materials.back().get();
    }
    Engine::MeshRenderer* Shape(const char* primitive, Engine::Material* material, Engine::Vector3 position,
                                Engine::Vector3 scale = Engine::Vector3(1),
                                Engine::Vector3 euler = Engine::Vector3(0)) {
        Engine::GameObject* go = Engine::GameObject::Create(primitive);
        go->transform().position(position);
        go->transform().localScale(scale);
        go->transform().eulerAngles(euler);
        go->AddComponent<Engine::MeshFilter>()->primitive(primitive);
        auto* r = go->AddComponent<Engine::MeshRenderer>();
        r->sharedMaterial(material);
        return r;
    }
    std::unique_ptr<Engine::Texture2D> Frame() { return NextFrame(runtime); }
    Engine::Color Centre(const Engine::Texture2D& image) {
        // With a 160 by 240 image the patch spans (76, 116) to (84, 124).
        return Mean(image, Width / 2 - 4, Height / 2 - 4, Width / 2 + 4, Height / 2 + 4);
    }

    // Declared first, so destroyed last, after the materials and the renderer.
    Engine::Runtime runtime;
    std::unique_ptr<Engine::RenderSystem> renderer;
    Engine::Camera* camera = nullptr;
    std::vector<std::unique_ptr<Engine::Material>> materials;
};

} // namespace TestSupport
