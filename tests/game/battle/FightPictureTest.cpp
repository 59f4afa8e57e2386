// A fight at a fixed moment, played as a player would: Fight tapped on the game screen, the column
// rides to level 1's first spot and both sides fire. The picture, a fixed number of frames after
// the tap: the shots in the air in their bullet colour, every enemy still standing under its red
// bar (a hit one's bar short of full), the column's bar green and the column's tanks on their
// cells.
#include "ButtonCentre.h"
#include "app/flow/GameSceneFixture.h"
#include "engine/render/Picture.h"

#include "app/DataContainers/CLevelData.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CBullet.h"
#include "game/battle/CHealth.h"
#include "game/battle/CHealthBarView.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CTank.h"

#include <algorithm>

namespace {

using namespace TestSupport;
using Engine::Color;
using Engine::InputEvent;
using Engine::Vector2;
using Quarvin::Pavrel::Components::CBullet;
using Quarvin::Pavrel::Components::CTank;

constexpr int Width = 270, Height = 480;
// The column stops at the first spot 175 frames after the tap. By this frame its three enemies
// still stand, one of them hit 0.2 s ago and most of its bar gone, and shots are in the air.
constexpr int FramesAfterFight = 205;

// A rectangle of the picture, in pixels from its bottom-left corner.
struct Box {
    int x0, y0, x1, y1;
};

bool BulletColoured(const Color& c) { // the unlit pale yellow of the bullets
    return c.r > 0.9f && c.g > 0.75f && c.b > 0.3f && c.b < 0.7f;
}
bool BarRed(const Color& c) {
    return c.r > 0.7f && c.g < 0.35f && c.b < 0.35f;
}
bool BarGreen(const Color& c) {
    return c.g > 0.5f && c.r < 0.45f && c.b < 0.45f;
}

template <class Pick> int Count(const Engine::Texture2D& image, const Box& box, Pick is) {
    int n = 0;
    for (int y = std::max(box.y0, 0); y < std::min(box.y1, Height); ++y)
        for (int x = std::max(box.x0, 0); x < std::min(box.x1, Width); ++x)
            n += is(image.GetPixel(x, y)) ? 1 : 0;
    return n;
}

Vector2 OnScreen(const Engine::Vector3& world) {
    const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// Where a world-space bar lies on the screen.
Box BarBox(const Quarvin::Ostrand::CHealthBarView& bar) {
    const auto corners = bar.rectTransform->GetWorldCorners();
    Vector2 low = OnScreen(corners[0]), high = low;
    for (const Engine::Vector3& corner : corners) {
        low = glm::min(low, OnScreen(corner));
        high = glm::max(high, OnScreen(corner));
    }
    return {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x) + 1,
            static_cast<int>(high.y) + 1};
}

class FightPicture : public GameSceneTest {
protected:
    void SetUp() override {
        renderer = OpenOffscreen(Width, Height);
        ASSERT_TRUE(renderer);
        Engine::PlayerPrefs::SetInt("Titorial", 3);
        // Three level-2 tanks in the front row and a level-3 one behind: enemies that take a few
        // hits each.
        Engine::PlayerPrefs::SetString(
            "gridData", R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":0,"lvl":2,"type":0},)"
                        R"({"id":1,"lvl":2,"type":1},{"id":2,"lvl":2,"type":0},)"
                        R"({"id":4,"lvl":3,"type":0}]})");
        Boot();
        Engine::Random::InitState(11);
        runtime.RunFor(1.0);
    }
    void TearDown() override { renderer.reset(); }

    void Tap(Vector2 at) {
        for (InputEvent::Kind kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
            fingers.Push(InputEvent::Pointer(kind, 0, at));
            runtime.Step();
        }
    }
    Quarvin::Ostrand::DataContainers::CLevelData& Level() const { return *world()->CurrentLevel.Value(); }

    std::unique_ptr<Engine::RenderSystem> renderer;
    Engine::InputSystem fingers;
};

TEST_F(FightPicture, ShotsFlyBetweenTheColumnAndTheSpotsEnemiesUnderTheirBars) {
    bool stopped = false;
    Level().player->OnSpot.Subscribe([&](const auto&) { stopped = true; });
    Tap(ButtonCentre("Fight"));
    for (int frame = 2; frame < FramesAfterFight - 1; ++frame)
        runtime.Step();
    const auto image = NextFrame(runtime);
    ASSERT_TRUE(stopped) << "the column is at the first spot";
    // What the picture should show, read from the game as it was drawn.
    std::vector<Vector2> bullets;
    for (const CBullet* b : Engine::GameObject::FindObjectsOfType<CBullet>())
        if (b->gameObject().activeInHierarchy()) bullets.push_back(OnScreen(b->transform().position()));
    std::vector<const CTank*> standing, hit;
    for (const Engine::Ref<CTank>& enemy : Level().player->nearestSpot->tankList) {
        standing.push_back(enemy.TryGet());
        if (enemy->health->Hp.Value() < enemy->health->MaxHp.Value()) hit.push_back(enemy.TryGet());
    }
    ASSERT_FALSE(bullets.empty()) << "shots in the air at this moment";
    ASSERT_FALSE(hit.empty()) << "an enemy hit and still standing at this moment";

    int bulletsSeen = 0;
    for (const Vector2& at : bullets) {
        const Box around{static_cast<int>(at.x) - 3, static_cast<int>(at.y) - 3, static_cast<int>(at.x) + 4,
                         static_cast<int>(at.y) + 4};
        bulletsSeen += Count(*image, around, BulletColoured) > 0 ? 1 : 0;
    }
    EXPECT_GE(bulletsSeen * 2, static_cast<int>(bullets.size()))
        << "at least half of the " << bullets.size() << " shots show in their colour where they fly";
    for (const CTank* enemy : standing) {
        const Box bar = BarBox(*enemy->health->healthBar);
        const int area = (bar.x1 - bar.x0) * (bar.y1 - bar.y0);
        // A full bar is red over more than a quarter of its box; a hit one over its share of that.
        const float left = enemy->health->Hp.Value() / enemy->health->MaxHp.Value();
        const int red = Count(*image, bar, BarRed);
        EXPECT_GT(red * 4, area * left) << enemy->gameObject().Name() << "'s bar is red over the health left";
        const bool wasHit = std::find(hit.begin(), hit.end(), enemy) != hit.end();
        const Box rightEnd{bar.x1 - (bar.x1 - bar.x0) / 8, bar.y0, bar.x1, bar.y1};
        EXPECT_EQ(Count(*image, rightEnd, BarRed) == 0, wasHit)
            << enemy->gameObject().Name() << (wasHit ? ": a hit bar falls short of full" : ": a full bar");
    }
    const Box columnBar = BarBox(*Level().player->GetComponentInChildren<Quarvin::Ostrand::CHealthBarView>());
    EXPECT_GT(Count(*image, columnBar, BarGreen) * 3,
              (columnBar.x1 - columnBar.x0) * (columnBar.y1 - columnBar.y0))
        << "the column's bar is green";
    int tanksSeen = 0;
    for (const Engine::Ref<CTank>& tank : Level().battleContainer->playersList) {
        const Vector2 at = OnScreen(tank->tr->position());
        const Box body{static_cast<int>(at.x) - 12, static_cast<int>(at.y), static_cast<int>(at.x) + 12,
                       static_cast<int>(at.y) + 16};
        tanksSeen += Count(*image, body, [](const Color& c) { return c.b > c.r + 0.15f; }) > 40 ? 1 : 0;
    }
    EXPECT_EQ(tanksSeen, static_cast<int>(Level().battleContainer->playersList.Count()))
        << "every tank of the column shows blue on its cell";
}

} // namespace
