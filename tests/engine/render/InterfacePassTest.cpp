// The interface pass with a stand-in source: overlays over the whole frame in screen pixels, and
// world-space meshes inside each camera's pass, hidden by what stands in front of them.
#include "Rendering.h"

#include "engine/render/InterfacePass.h"
#include "engine/render/Texture.h"

#include <string>

using namespace Engine;
using namespace TestSupport;

namespace {

std::array<std::uint8_t, 4> Rgba8(const Color& c) {
    return {static_cast<std::uint8_t>(c.r * 255), static_cast<std::uint8_t>(c.g * 255),
            static_cast<std::uint8_t>(c.b * 255), static_cast<std::uint8_t>(c.a * 255)};
}

// One rectangle at depth z, its texture coordinates across it from 0 to 1, as one batch.
InterfaceMesh Rectangle(Vector2 min, Vector2 max, float z, const Color& color, Texture* texture = nullptr,
                        Material* material = nullptr) {
    InterfaceMesh mesh;
    const auto c = Rgba8(color);
    mesh.vertices = {{{min.x, min.y, z}, c, {0, 0}},
                     {{min.x, max.y, z}, c, {0, 1}},
                     {{max.x, max.y, z}, c, {1, 1}},
                     {{max.x, min.y, z}, c, {1, 0}}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.batches = {{Ref<Texture>(texture), Ref<Material>(material), 0, 6}};
    return mesh;
}

// Stands in for the interface: hands over the meshes it holds and notes the cameras that ask.
class Source final : public InterfaceSource {
public:
    Source() { InterfacePass::Source(this); }
    ~Source() { InterfacePass::Source(nullptr); }
    void DrawWorld(const Camera& camera, InterfacePainter& painter) override {
        asked.push_back(camera.gameObject().Name());
        for (const InterfaceMesh& mesh : world)
            painter.Draw(mesh);
    }
    void DrawOverlays(InterfacePainter& painter) override {
        for (const InterfaceMesh& mesh : overlays)
            painter.Draw(mesh);
    }

    std::vector<InterfaceMesh> world, overlays;
    std::vector<std::string> asked;
};

class Interface : public Rendering {
protected:
    Source source;
};

TEST_F(Interface, OverlaysCoverTheSceneInScreenPixelsBackToFront) {
    camera->orthographic(true);
    camera->orthographicSize(1);
    Shape("Quad", Paint(Red), {0, 0, 2}, Vector3(4)); // the whole view
    // Far from the screen's plane, which an overlay ignores.
    source.overlays.push_back(Rectangle({20, 40}, {100, 140}, 5000, {0, 0, 1, 1}));
    source.overlays.push_back(Rectangle({60, 100}, {140, 200}, -5000, {1, 1, 1, 0.5f}));
    const auto image = Frame();
    EXPECT_TRUE(Near(Mean(*image, 22, 42, 58, 98), {0, 0, 1, 1})) << "the first overlay alone";
    EXPECT_TRUE(Near(Mean(*image, 62, 102, 98, 138), {0.5f, 0.5f, 1, 1}))
        << "the second, half over the first";
    EXPECT_TRUE(Near(Mean(*image, 102, 142, 138, 198), {1, 0.5f, 0.5f, 1})) << "and half over the scene";
    EXPECT_TRUE(Near(Mean(*image, 0, 0, 18, Height), Red)) << "left of both";
    EXPECT_TRUE(Near(Mean(*image, 0, 0, Width, 38), Red)) << "below both: y counts from the bottom";
    EXPECT_TRUE(Near(Mean(*image, 0, 202, Width, Height), Red)) << "above both";
}

struct BatchCase {
    const char* name;
    Color vertex;
    bool ownTexture;      // the batch's texture: red, green / blue, white from the bottom left
    bool material;        // a material of colour `tint`
    bool materialTexture; // the material holds a plain green texture
    Color tint;
    Color lowerLeft, upperRight;
};

class Batches : public Interface, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(Batches, MultiplyTheVertexColourTheTextureAndTheMaterial) {
    const BatchCase& c = GetParam();
    Texture2D quadrants(2, 2), green(1, 1);
    quadrants.SetPixel(0, 0, Red);
    quadrants.SetPixel(1, 0, {0, 1, 0, 1});
    quadrants.SetPixel(0, 1, {0, 0, 1, 1});
    quadrants.SetPixel(1, 1, Color::White());
    quadrants.filterMode(FilterMode::Point);
    green.SetPixel(0, 0, {0, 1, 0, 1});
    Material* material = nullptr;
    if (c.material) {
        material = Paint(c.tint);
        if (c.materialTexture) material->mainTexture(&green);
    }
    source.overlays.push_back(
        Rectangle({0, 0}, {Width, Height}, 0, c.vertex, c.ownTexture ? &quadrants : nullptr, material));
    const auto image = Frame();
    EXPECT_TRUE(Near(Mean(*image, 10, 10, Width / 2 - 10, Height / 2 - 10), c.lowerLeft));
    EXPECT_TRUE(Near(Mean(*image, Width / 2 + 10, Height / 2 + 10, Width - 10, Height - 10), c.upperRight));
}

const Color White = Color::White(), Grey{0.5f, 0.5f, 0.5f, 1}, Cyan{0, 1, 1, 1}, Green{0, 1, 0, 1};
INSTANTIATE_TEST_SUITE_P(
    Looks, Batches,
    ::testing::Values(
        BatchCase{"VertexColourAlone", Grey, false, false, false, White, Grey, Grey},
        BatchCase{"TextureTimesVertexColour", Grey, true, false, false, White, {0.5f, 0, 0, 1}, Grey},
        BatchCase{"MaterialColour", White, false, true, false, Cyan, Cyan, Cyan},
        BatchCase{"MaterialColourOverTheTexture", White, true, true, false, Cyan, Black, Cyan},
        BatchCase{"MaterialTextureWhenTheBatchHasNone", White, false, true, true, White, Green, Green},
        BatchCase{"TheBatchTextureBeforeTheMaterials", White, true, true, true, White, Red, White}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Interface, WorldMeshesAreDrawnByEachCameraAndHiddenByWhatIsInFront) {
    camera->orthographic(true);
    camera->orthographicSize(1);
    Shape("Quad", Paint(Red), {-0.5f, 0, 4});         // in front of the left half
    Shape("Quad", Paint({0, 0, 1, 1}), {0.5f, 0, 8}); // behind the right half
    source.world.push_back(Rectangle({-0.5f, -0.5f}, {0.5f, 0.5f}, 6, Green));
    Camera* later = GameObject::Create("later")->AddComponent<Camera>();
    later->depth(1);
    later->cullingMask(0);
    later->clearFlags(CameraClearFlags::Nothing);
    later->transform().position({0, 0, 100}); // looks away from everything
    const auto image = Frame();
    auto at = [&](Vector3 world) {
        const Vector3 p = camera->WorldToScreenPoint(world);
        return Mean(*image, int(p.x) - 4, int(p.y) - 4, int(p.x) + 4, int(p.y) + 4);
    };
    EXPECT_TRUE(Near(at({-0.25f, 0, 6}), Red)) << "behind the red quad";
    EXPECT_TRUE(Near(at({0.25f, 0, 6}), Green)) << "over the blue one";
    EXPECT_TRUE(Near(at({0.25f, 0.45f, 6}), Green));
    EXPECT_TRUE(Near(at({0.25f, 0.55f, 6}), Black)) << "above both";
    EXPECT_EQ(source.asked, (std::vector<std::string>{"camera", "later"})) << "in depth order";
}

} // namespace
