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

// A texture of one colour, sampled the way the interface's own textures are (clamped, bilinear).
std::unique_ptr<Texture2D> Plain(const Color& color, int size = 4) {
    auto texture = std::make_unique<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture->SetPixel(x, y, color);
    texture->wrapMode(TextureWrapMode::Clamp);
    return texture;
}

TEST_F(Interface, BatchesOfDifferentTexturesAndMaterialsAreDrawnTogetherAndInOrder) {
    const auto first = Plain(White), second = Plain(White);
    const Color palette[] = {Red, {0, 0, 1, 1}, {0, 1, 0, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};
    // Twelve strips from the left, each over half of the one before, each a mesh of its own, with
    // the two textures in turn and six material colours.
    for (int i = 0; i < 12; ++i) {
        const float left = 10.0f * i;
        source.overlays.push_back(Rectangle({left, 0}, {left + 20, Height}, 0, White,
                                            i % 2 ? second.get() : first.get(), Paint(palette[i % 6])));
    }
    const auto image = Frame();
    EXPECT_EQ(renderer->LastFrame().drawCalls, 1);
    for (int i = 0; i < 12; ++i) {
        const int x = 10 * i + 12; // the right half of strip i, under the left half of strip i + 1
        EXPECT_TRUE(Near(Mean(*image, x, 10, x + 6, Height - 10), palette[std::min(i + 1, 11) % 6]))
            << "at strip " << i;
    }
}

// What one draw cannot hold starts another: more material colours than its slots, or a texture
// that cannot go into the shared atlas (wrapped, point-sampled).
struct SplitCase {
    const char* name;
    int colours;
    TextureWrapMode wrap;
    FilterMode filter;
    int drawCalls;
};

class Splits : public Interface, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(Splits, StartAnotherDraw) {
    const SplitCase& c = GetParam();
    const auto shared = Plain(White), odd = Plain(White);
    odd->wrapMode(c.wrap);
    odd->filterMode(c.filter);
    for (int i = 0; i < c.colours; ++i)
        source.overlays.push_back(Rectangle({static_cast<float>(i), 0}, {static_cast<float>(i + 1), 10}, 0,
                                            White, shared.get(), Paint({1, 1, i / 100.0f, 1})));
    source.overlays.push_back(Rectangle({0, 20}, {10, 30}, 0, White, odd.get()));
    source.overlays.push_back(Rectangle({0, 40}, {10, 50}, 0, White, shared.get()));
    Frame();
    EXPECT_EQ(renderer->LastFrame().drawCalls, c.drawCalls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Splits,
    ::testing::Values(SplitCase{"AllInOne", 15, TextureWrapMode::Clamp, FilterMode::Bilinear, 1},
                      SplitCase{"SeventeenColours", 17, TextureWrapMode::Clamp, FilterMode::Bilinear, 2},
                      SplitCase{"AWrappedTexture", 3, TextureWrapMode::Repeat, FilterMode::Bilinear, 3},
                      SplitCase{"APointSampledTexture", 3, TextureWrapMode::Clamp, FilterMode::Point, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The shared atlas starts small: what finds no room in it is drawn on its own for one frame, and
// from the next frame on the grown atlas holds it beside the rest.
TEST_F(Interface, TexturesThatOutgrowTheAtlasAreDrawnAloneForOneFrameThenTogether) {
    const auto left = Plain(Red, 300), right = Plain(Green, 300), wide = Plain({0, 0, 1, 1}, 800);
    source.overlays.push_back(Rectangle({0, 0}, {Width / 3, Height}, 0, White, left.get()));
    source.overlays.push_back(Rectangle({Width / 3, 0}, {2 * Width / 3, Height}, 0, White, right.get()));
    source.overlays.push_back(Rectangle({2 * Width / 3, 0}, {Width, Height}, 0, White, wide.get()));
    for (const int drawCalls : {3, 2, 1}) { // 512 texels a side, then 1024, then 2048
        const auto image = Frame();
        EXPECT_EQ(renderer->LastFrame().drawCalls, drawCalls);
        EXPECT_TRUE(Near(Mean(*image, 5, 5, Width / 3 - 5, Height - 5), Red));
        EXPECT_TRUE(Near(Mean(*image, Width / 3 + 5, 5, 2 * Width / 3 - 5, Height - 5), Green));
        EXPECT_TRUE(Near(Mean(*image, 2 * Width / 3 + 5, 5, Width - 5, Height - 5), {0, 0, 1, 1}));
    }
}

// Coordinates past the edges: a clamped texture from the atlas shows its edge texels (not its
// neighbours in the atlas), a wrapped one repeats.
TEST_F(Interface, TextureCoordinatesPastTheEdgesClampOrWrapAsTheTextureSays) {
    Texture2D halves(2, 1); // red | green
    halves.SetPixel(0, 0, Red);
    halves.SetPixel(1, 0, {0, 1, 0, 1});
    halves.filterMode(FilterMode::Point);
    halves.wrapMode(TextureWrapMode::Repeat);
    const auto clamped = Plain(Red, 2);
    clamped->SetPixel(1, 0, {0, 1, 0, 1});
    clamped->SetPixel(1, 1, {0, 1, 0, 1}); // red | green, sampled bilinearly
    // Across the width u runs from -1 to 2: three times the texture's width.
    auto across = [](InterfaceMesh mesh) {
        for (InterfaceVertex& v : mesh.vertices)
            v.uv.x = v.uv.x * 3 - 1;
        return mesh;
    };
    source.overlays.push_back(across(Rectangle({0, 0}, {Width, Height / 2}, 0, White, &halves)));
    source.overlays.push_back(across(Rectangle({0, Height / 2}, {Width, Height}, 0, White, clamped.get())));
    const auto image = Frame();
    const int third = Width / 3, sixth = Width / 6;
    const auto wrapped = [&](int x) { return Mean(*image, x - 3, 10, x + 3, Height / 2 - 10); };
    const auto edge = [&](int x) { return Mean(*image, x - 3, Height / 2 + 10, x + 3, Height - 10); };
    EXPECT_TRUE(Near(wrapped(sixth / 2), Red)) << "u = -0.75 wraps to 0.25";
    EXPECT_TRUE(Near(wrapped(third - sixth / 2), {0, 1, 0, 1})) << "u = -0.25 wraps to 0.75";
    EXPECT_TRUE(Near(wrapped(2 * third + sixth / 2), Red)) << "u = 1.25 wraps to 0.25";
    EXPECT_TRUE(Near(edge(sixth), Red)) << "left of the texture: its left texel";
    EXPECT_TRUE(Near(edge(Width - sixth), {0, 1, 0, 1})) << "right of it: its right texel";
}

// Its GPU side is made in the middle of the overlays, which still go to the screen.
TEST_F(Interface, ARenderTextureFirstSampledByTheInterfaceLeavesTheFrameWhereItIsDrawn) {
    RenderTexture never(32, 32, 0);
    source.overlays.push_back(Rectangle({0, 0}, {Width / 2, Height}, 0, {0, 1, 0, 1}));
    source.overlays.push_back(Rectangle({Width / 2, 0}, {Width, Height}, 0, White, &never));
    const auto image = Frame();
    EXPECT_TRUE(never.IsCreated());
    EXPECT_TRUE(Near(Mean(*image, 10, 10, Width / 2 - 10, Height - 10), {0, 1, 0, 1}));
}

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
