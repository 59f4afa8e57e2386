/*
 * Checks the meshes that an image builds for its sliced, filled, aspect-keeping and
 * effect-decorated forms, and the sprites that feed them. Tests set properties and then read the
 * mesh again through helpers that reduce it to an area, a set of x positions or a point test, so
 * most checks do not depend on how triangles are ordered. Other tests read sprite pixels directly,
 * or load files written to a temporary folder. Sprites are held by the tests, not by the image,
 * and have to outlive their use.
 */
#include "UiFixture.h"

#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshEffects.h"
#include "engine/ui/Sprite.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

using Engine::Image;
using Engine::Sprite;
using Engine::Vector2;

namespace {

class Images : public UiTest {
protected:
    // A `size` image centred on its pivot.
    Image& Make(Vector2 size) {
        Image& image = MakeAt<Image>("image", canvas.transform(), {0, 0}, size);
        // With the pivot at the centre, mesh positions are symmetric about zero: a 200-wide image
        // runs from -100 to 100.
        image.rectTransform().pivot(Vector2(0.5f));
        return image;
    }
    // The area the mesh's triangles cover.
    static float Area(Image& image) {
        const auto& mesh = image.GetMesh();
        float area = 0;
        for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
            const auto a = mesh.Vertices()[mesh.Indices()[i]].position,
                       b = mesh.Vertices()[mesh.Indices()[i + 1]].position,
                       c = mesh.Vertices()[mesh.Indices()[i + 2]].position;
            // Half the cross product of two edges. The absolute value makes winding irrelevant,
            // but it also means that overlapping triangles are counted once each and not merged.
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
        return area;
    }
    // The distinct x positions of the vertices. Values are compared exactly, so the tests use
    // sizes whose edges come out as whole numbers.
    static std::set<float> Xs(Image& image) {
        std::set<float> xs;
        for (const auto& v : image.GetMesh().Vertices())
            xs.insert(v.position.x);
        return xs;
    }

    Engine::Canvas& canvas = MakeCanvas("canvas");
};

TEST_F(Images, SlicedKeepsTheCornersAndStretchesTheMiddle) {
    Image& panel = Make({200, 100});
    panel.sprite(Engine::Sprites::RoundedRect());
    panel.type(Image::Type::Sliced);
    // Nine patches with four vertices each; neighbouring patches do not share vertices.
    EXPECT_EQ(panel.GetMesh().currentVertCount(), 9 * 4);
    EXPECT_EQ(Xs(panel), (std::set<float>{-100, -84, 84, 100})) << "16-pixel corners at one unit a pixel";
    const auto& v = panel.GetMesh().Vertices();
    // Looks for the inner corner of the lower-left patch: -100 + 16 = -84 across and -50 + 16 =
    // -34 up.
    const auto corner = std::find_if(
        v.begin(), v.end(), [](const auto& p) { return p.position.x == -84 && p.position.y == -34; });
    ASSERT_NE(corner, v.end());
    EXPECT_NEAR(corner->uv0.x, 0.25f, 1e-6f) << "16 of the sprite's 64 pixels";

    panel.fillCenter(false);
    EXPECT_EQ(panel.GetMesh().currentVertCount(), 8 * 4);
    // Two 16-pixel borders need 32 units and only 20 are there, so each shrinks to 10 and they
    // meet at 0. The area is then the full 20 x 20 = 400, even with the centre left out.
    panel.rectTransform().sizeDelta(Vector2(20, 20));
    EXPECT_EQ(Xs(panel), (std::set<float>{-10, 0, 10})) << "borders wider than the image shrink to meet";
    EXPECT_NEAR(Area(panel), 400, 1e-3f);
}

TEST_F(Images, FilledHorizontallyFromEitherEnd) {
    Image& bar = Make({100, 20});
    bar.type(Image::Type::Filled);
    bar.fillMethod(Image::FillMethod::Horizontal);
    bar.fillAmount(0.25f);
    // A quarter of 100 is 25, so the bar runs from -50 to -25. The texture is cut at the same
    // share and not squeezed: the right edge reads u = 0.25.
    EXPECT_EQ(Xs(bar), (std::set<float>{-50, -25}));
    EXPECT_NEAR(bar.GetMesh().Vertices()[2].uv0.x, 0.25f, 1e-6f);
    // Origin 1 fills from the right end, so the left edge of what remains sits at 25 and reads u =
    // 0.75.
    bar.fillOrigin(1);
    EXPECT_EQ(Xs(bar), (std::set<float>{25, 50}));
    EXPECT_NEAR(bar.GetMesh().Vertices()[0].uv0.x, 0.75f, 1e-6f);
    bar.fillAmount(0);
    // A zero amount gives no vertices at all, not a quad of zero width.
    EXPECT_EQ(bar.GetMesh().currentVertCount(), 0);
}

// One radial fill with its expected area and two probe points. The area alone would not tell a
// clockwise sweep from a counter-clockwise one; the points do.
struct RadialCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;              // of the 100 x 100 image
    Vector2 inside, outside; // a point inside the filled part and one outside it
};

class RadialFill : public Images, public ::testing::WithParamInterface<RadialCase> {};

// Whether any triangle of the mesh holds the point. The point is inside when it lies on the same
// side of all three edges; both signs are accepted, so winding does not matter, and a point on an
// edge counts as inside. An empty mesh covers nothing.
bool Covers(Image& image, Vector2 p) {
    const auto& m = image.GetMesh();
    for (std::size_t i = 0; i < m.Indices().size(); i += 3) {
        const auto a = m.Vertices()[m.Indices()[i]].position, b = m.Vertices()[m.Indices()[i + 1]].position,
                   c = m.Vertices()[m.Indices()[i + 2]].position;
        const auto side = [&](auto u, auto w) {
            return (w.x - u.x) * (p.y - u.y) - (w.y - u.y) * (p.x - u.x);
        };
        const float s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
    }
    return false;
}

TEST_P(RadialFill, SweepsFromTheOriginInTheGivenDirection) {
    const RadialCase& c = GetParam();
    Image& dial = Make({100, 100});
    dial.type(Image::Type::Filled);
    dial.fillMethod(c.method);
    dial.fillOrigin(c.origin);
    dial.fillClockwise(c.clockwise);
    dial.fillAmount(c.amount);
    EXPECT_NEAR(Area(dial), c.area, 0.5f);
    EXPECT_TRUE(Covers(dial, c.inside));
    EXPECT_FALSE(Covers(dial, c.outside));
}

// Points are measured from the image's centre. In the third case 0.625 of a turn is 225 degrees
// clockwise from the top: (-10, -40) lies at about 194 degrees and is filled, (-5, 40) at about
// 353 and is not. The full circle leaves no gap inside the image, so its outside point, (60, 0),
// lies beyond the edge at 50. In the last case half of a 90-degree sweep starts at the bottom edge
// and stops at the diagonal.
INSTANTIATE_TEST_SUITE_P(
    Methods, RadialFill,
    ::testing::Values(
        RadialCase{
            Image::FillMethod::Radial360, 0, true, 0.25f, 2500, {-20, -20}, {20, -20}}, // bottom, towards the
                                                                                        // left
        RadialCase{
            Image::FillMethod::Radial360, 0, false, 0.25f, 2500, {20, -20}, {-20, -20}}, // bottom, towards
                                                                                         // the right
        RadialCase{
            Image::FillMethod::Radial360, 2, true, 0.625f, 6250, {-10, -40}, {-5, 40}}, // from the top, right
                                                                                        // first
        RadialCase{Image::FillMethod::Radial360, 1, false, 1.0f, 10000, {49, 49}, {60, 0}},
        RadialCase{Image::FillMethod::Radial180, 0, true, 0.5f, 5000, {-30, 30}, {30, 30}}, // bottom edge,
                                                                                            // left first
        RadialCase{
            Image::FillMethod::Radial90, 0, false, 0.5f, 5000, {40, -30}, {-30, 40}})); // bottom-left corner

TEST_F(Images, PreserveAspectFitsTheSpriteInside) {
    auto wide = Engine::Sprites::RoundedRect(64, 32, 4);
    Image& image = Make({100, 100});
    image.sprite(wide.get());
    image.preserveAspect(true);
    // A 64 x 32 sprite is twice as wide as high, so inside 100 x 100 it is drawn at 100 x 50. The
    // preferred width still comes from the sprite's own 64 pixels.
    EXPECT_NEAR(Area(image), 100 * 50, 1e-3f);
    EXPECT_EQ(Xs(image), (std::set<float>{-50, 50}));
    EXPECT_NEAR(image.preferredWidth(), 64, 1e-6f);
}

TEST_F(Images, BuiltInShapesAreWhiteWithSmoothEdges) {
    Engine::Texture2D& t = *Engine::Sprites::RoundedRect()->texture();
    EXPECT_EQ(t.GetPixel(32, 32), Engine::Color::White());
    EXPECT_EQ(t.GetPixel(0, 0).a, 0.0f) << "outside the round corner";
    EXPECT_EQ(t.GetPixel(32, 0).a, 1.0f) << "along a straight edge";
    auto circle = Engine::Sprites::Circle(20);
    int partial = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const float a = circle->texture()->GetPixel(x, y).a;
            // Counts pixels that are neither nearly clear nor nearly solid; a rim with hard steps
            // would have none.
            partial += a > 0.05f && a < 0.95f;
        }
    EXPECT_GT(partial, 20) << "the rim is blended, not stepped";
    EXPECT_EQ(circle->texture()->GetPixel(10, 10).a, 1.0f);
    EXPECT_EQ(circle->texture()->GetPixel(0, 0).a, 0.0f);
}

TEST_F(Images, SpritesLoadFromPngAndBadFilesAreReportedByName) {
    const auto folder = std::filesystem::temp_directory_path() / "tankmerge-sprite-test";
    std::filesystem::create_directories(folder);
    const std::string png = (folder / "coin.png").string();
    std::vector<unsigned char> pixels(8 * 4 * 4, 255);
    // Clears the red byte of that pixel. The picture is 4 rows high and the texture counts rows
    // from the bottom, so the pixel is read back at (0, 3).
    pixels[0] = 0; // the first pixel written is the top-left one
    ASSERT_TRUE(stbi_write_png(png.c_str(), 8, 4, 4, pixels.data(), 8 * 4));
    const std::string broken = (folder / "broken.png").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // loader opens the file.
    std::ofstream(broken) << "not a picture";
    const std::string badShape = (folder / "star.shape").string();
    std::ofstream(badShape) << R"({"shape": "star", "points": 5})";
    const std::string noSize = (folder / "blob.shape").string();
    std::ofstream(noSize) << R"({"shape": "circle", "diameter": 0})";

    auto coin = Sprite::Load(png);
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->rect(), Engine::Rect(0, 0, 8, 4));
    EXPECT_EQ(coin->Name(), "coin");
    EXPECT_EQ(coin->texture()->GetPixel(0, 3).r, 0.0f) << "rows run from the bottom up";
    // Four ways to fail: no file, bytes that are no picture, an unknown shape and a diameter of
    // zero.
    for (const std::string& bad : {(folder / "missing.png").string(), broken, badShape, noSize}) {
        Engine::LogCapture log;
        const bool isShape = bad.ends_with(".shape");
        try {
            isShape ? Engine::Sprites::LoadShape(bad) : Sprite::Load(bad);
            ADD_FAILURE() << bad << " was read";
        } catch (const Engine::AssetError& e) {
            // rfind with a start position of 0 matches only at the beginning, so this asks whether
            // the message starts with the path.
            EXPECT_EQ(std::string(e.what()).rfind(bad + ": ", 0), 0u)
                << "the error names the file: " << e.what();
        }
        EXPECT_TRUE(log.Entries().empty()) << "the one error is the exception";
    }
    std::filesystem::remove_all(folder);

    Image& image = Make({30, 30});
    image.sprite(coin.get());
    EXPECT_EQ(image.mainTexture(), coin->texture());
    // The image does not keep the sprite alive. Once its owner lets go, the image reports no
    // texture but still draws its full 30 x 30 = 900.
    coin.reset();
    EXPECT_EQ(image.mainTexture(), nullptr) << "a sprite that is gone draws as a plain rectangle";
    EXPECT_NEAR(Area(image), 900, 1e-3f);
}

TEST_F(Images, ShadowAndOutlineAddTintedCopiesBehindTheGraphic) {
    Image& image = Make({40, 20});
    image.color({1, 1, 1, 0.5f});
    auto* shadow = image.gameObject().AddComponent<Engine::Shadow>();
    shadow->effectDistance(Vector2(3, -2));
    const auto& v = image.GetMesh().Vertices();
    // An active effect turns the quad's 4 vertices into 6, three to a triangle, so one copy plus
    // the image makes 12. The copy comes first and is therefore drawn behind.
    ASSERT_EQ(v.size(), 12u) << "the shadow's two triangles, then the image's";
    EXPECT_EQ(v[0].position, v[6].position + Engine::Vector3(3, -2, 0));
    // The shadow's own alpha is 128, as the check without the graphic's alpha shows, and the
    // image's is 128 too: 128 * 128 / 255 is about 64.
    EXPECT_EQ(v[0].color, (Engine::Color32{0, 0, 0, 64}))
        << "half the shadow's alpha, as the image is half transparent";
    EXPECT_EQ(v[6].color, (Engine::Color32{255, 255, 255, 128}));
    shadow->useGraphicAlpha(false);
    EXPECT_EQ(image.GetMesh().Vertices()[0].color.a, 128);

    // Switched off before the outline is added, so that the counts below hold the outline's copies
    // alone.
    shadow->enabled(false);
    EXPECT_EQ(image.GetMesh().currentVertCount(), 4) << "a disabled effect leaves the mesh alone";
    image.gameObject().AddComponent<Engine::Outline>();
    EXPECT_EQ(image.GetMesh().currentVertCount(), 5 * 6) << "four copies around the image";
    EXPECT_EQ(Xs(image), (std::set<float>{-21, -20, -19, 19, 20, 21})) << "one unit either side";
}

} // namespace
