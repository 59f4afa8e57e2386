// The first spot of level 1 as the column stops at it: the spot's three enemies stand in their own
// colour between the column's hit-point bar and the grid, and the bar shows the column's full
// health, clear of the enemies' own bars so a player can read it.
#include "app/flow/GameSceneFixture.h"
#include "engine/render/Picture.h"

#include "game/battle/CPlayer.h"

namespace {

using namespace TestSupport;

constexpr int Width = 270, Height = 480;

class SpotPicture : public GameSceneTest {
protected:
    void SetUp() override {
        renderer = OpenOffscreen(Width, Height);
        ASSERT_TRUE(renderer);
        Engine::PlayerPrefs::SetInt("Titorial", 3);
        Boot();
    }
    void TearDown() override { renderer.reset(); }

    // Pixels of the rectangle (from the picture's bottom-left corner) that `is` picks.
    template <class Pick>
    static int Count(const Engine::Texture2D& image, int x0, int y0, int x1, int y1, Pick is) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += is(image.GetPixel(x, y)) ? 1 : 0;
        return n;
    }

    std::unique_ptr<Engine::RenderSystem> renderer;
};

TEST_F(SpotPicture, TheSpotsEnemiesStandBetweenTheColumnsBarAndTheGrid) {
    runtime.RunFor(1.5);
    auto& column = *world()->CurrentLevel.Value()->player;
    bool stopped = false;
    column.OnSpot.Subscribe([&](const auto&) { stopped = true; });
    game()->FightClicked.Execute();
    ASSERT_TRUE(runtime.RunUntil([&] { return stopped; }, 60)) << "the column reaches the first spot";
    runtime.RunFor(0.3);
    const auto image = NextFrame(runtime);
    const auto red = [](const Engine::Color& c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; };
    const auto green = [](const Engine::Color& c) { return c.g > 0.5f && c.r < 0.45f && c.b < 0.45f; };
    // The column's bar spans x 92-177, y 366-381; the front pair's bars sit just above it, the
    // third enemy's bar higher still.
    const int hulls = Count(*image, 70, 334, 200, 366, red);
    const int bar = Count(*image, 95, 367, 175, 381, green);
    EXPECT_GT(hulls, 600) << "the spot's three enemies, red, huddled under the bar";
    EXPECT_GT(bar, 900) << "the column's bar, full and green";
    EXPECT_EQ(Count(*image, 92, 366, 178, 382, red), 0) << "no enemy's bar drawn over the column's";
    // The enemies' red bars reach y 410; the top panel starts at 420.
    EXPECT_EQ(Count(*image, 0, 420, Width, Height, red), 0) << "nothing red in the top panel";
}

} // namespace
