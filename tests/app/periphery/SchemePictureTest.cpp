// Two levels of the game drawn in two of the shipped colour schemes (Meadow on the first level,
// Desert on the third), with a title bar added to the top panel and tagged for the schemes.
#include "SchemeFixture.h"

#include "engine/render/Picture.h"

namespace {

using namespace TestSupport;
using Engine::Json;

constexpr int Width = 270, Height = 480;

class SchemePicture : public SchemeTest {
protected:
    void SetUp() override {
        renderer = OpenOffscreen(Width, Height);
        ASSERT_TRUE(renderer);
        // A title bar of its own across the top of the panel, drawn over the panel's own parts, with
        // the two records that let a scheme recolour it.
        Json panel = ReadContent("Gui/Screens/TopPanel.json");
        Json bar = Json::parse(R"({"name": "Bar", "layer": "UI", "components": [
            {"class": "Engine.RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
             "sizeDelta": [0, 180], "pivot": [0.5, 1]},
            {"class": "Engine.Image", "color": "#1565C0"},
            {"class": "Quarvin.Ostrand.Components.CImageColorScheme", "_id": "TopBar",
             "_targetImage": {"ref": "TopPanel/Bar"}}],
          "children": [{"name": "Title", "layer": "UI", "components": [
            {"class": "Engine.RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"class": "Engine.Text", "text": "Tank Merge", "fontSize": 72, "alignment": "MiddleCenter",
             "color": "#FFFFFF", "raycastTarget": false},
            {"class": "Quarvin.Ostrand.Components.CTextColorScheme", "_id": "TopTitle",
             "_targetText": {"ref": "TopPanel/Bar/Title"}}]}]})");
        panel["objects"][0]["children"].push_back(bar);
        WriteContent("Gui/Screens/TopPanel.json", panel);
        Boot(true);
    }
    void TearDown() override { renderer.reset(); }

    // Rectangles of the picture, in pixels from its bottom-left corner.
    struct Look {
        Engine::Color bar, ground, road, cell, title;
    };
    // The next frame, once the fades of the round's start are over.
    Look Picture() {
        runtime.RunFor(1.5);
        const auto image = NextFrame(runtime);
        // The road is sampled between the grid and the column's hit-point bar, which stands nearer
        // the column on the first level than on the third.
        Look look{Mean(*image, 10, 440, 75, 475), Mean(*image, 2, 90, 22, 190),
                  Mean(*image, 75, 330, 195, 362), Mean(*image, 120, 115, 150, 145), Engine::Color::Black()};
        for (int y = 445; y < 470; ++y)
            for (int x = 90; x < 180; ++x)
                if (Brightness(image->GetPixel(x, y)) > Brightness(look.title))
                    look.title = image->GetPixel(x, y);
        return look;
    }

    std::unique_ptr<Engine::RenderSystem> renderer;
};

TEST_F(SchemePicture, MeadowAndDesertRecolourTheGroundTheRoadTheLightAndThePanel) {
    ASSERT_EQ(Scheme(), "Meadow");
    const Look meadow = Picture();
    PlayRound(true);
    PlayRound(true);
    ASSERT_EQ(Scheme(), "Desert");
    const Look desert = Picture();

    EXPECT_TRUE(Near(meadow.bar, {0x15 / 255.0f, 0x65 / 255.0f, 0xC0 / 255.0f, 1}));
    EXPECT_TRUE(Near(desert.bar, {0xE6 / 255.0f, 0x51 / 255.0f, 0, 1}));
    EXPECT_GT(meadow.title.b, 0.95f) << "a white title";
    EXPECT_LT(desert.title.b, 0.85f) << "a cream one";
    EXPECT_GT(desert.title.r, 0.95f);
    EXPECT_GT(meadow.ground.g, meadow.ground.r + 0.1f) << "green fields";
    EXPECT_GT(desert.ground.r, desert.ground.g);
    EXPECT_GT(desert.ground.g, desert.ground.b + 0.15f) << "sand";
    EXPECT_GT(Distance(meadow.ground, desert.ground), 0.25f);
    EXPECT_GT(desert.road.r, desert.road.b + 0.3f) << "a terracotta road";
    EXPECT_GT(Distance(meadow.road, desert.road), 0.15f);
    EXPECT_GT(desert.cell.r - desert.cell.b, meadow.cell.r - meadow.cell.b + 0.03f)
        << "the same cells under Desert's warmer sun";
}

} // namespace
