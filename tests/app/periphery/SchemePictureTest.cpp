// Two levels of the game drawn in two of the shipped colour schemes (Meadow on the first level,
// Desert on the third), with the top panel's bar and title tagged as the screens tag them.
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
        Json panel = ReadContent("Gui/Screens/TopPanel.json");
        Json& bar = panel["objects"][0]["children"][0];
        bar["components"].push_back({{"class", "Quarvin.Ostrand.Components.CImageColorScheme"},
                                     {"_id", "TopBar"},
                                     {"_targetImage", {{"ref", "TopPanel/Bar"}}}});
        bar["children"][0]["components"].push_back({{"class", "Quarvin.Ostrand.Components.CTextColorScheme"},
                                                    {"_id", "TopTitle"},
                                                    {"_targetText", {{"ref", "TopPanel/Bar/Title"}}}});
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
        Look look{Mean(*image, 10, 440, 75, 475), Mean(*image, 50, 55, 220, 85),
                  Mean(*image, 75, 330, 195, 400), Mean(*image, 120, 115, 150, 145), Engine::Color::Black()};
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
