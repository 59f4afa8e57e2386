// A hit's money text over its timeline: it drifts by its sideways and upward draw over its drawn
// duration, begins to fade at the later of the punch's end (0.3 s) and the drift's end, is gone
// 0.25 s after that, emptied and back in the game pool, from which the next hit takes it again.
#include "BattleFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/Configs/CoreConfig.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/common/Managers.h"
#include "game/battle/CFloatingText.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace Quarvin::Pavrel::Components;
using Engine::Vector3;
using Selvane::Common::ManagersCore::Managers;
using TestSupport::NormalPlace;

struct TextTiming {
    std::string name;
    float duration; // of the drift
};
void PrintTo(const TextTiming& c, std::ostream* os) {
    *os << c.name;
}

class FloatingText : public TestSupport::BattleTest, public ::testing::WithParamInterface<TextTiming> {
protected:
    void SetUp() override {
        BootOn({{"Text", TestSupport::BattleLevel(
                             "Text", {{"One", {0, 0, 12}, {NormalPlace("ot", 1, {0, 0, 1})}}})}});
        Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>()->Core()->hitMoneyShow = true;
        ASSERT_EQ(spot("One")->tankList.Count(), 1);
        enemy = spot("One")->tankList[0].TryGet();
    }
    // Pays a hit and returns its text, before it starts moving.
    CFloatingText* Show(float money) {
        const std::vector<CFloatingText*> before = HitTexts();
        enemy->SpawnFloatingHit.Execute(money);
        for (CFloatingText* text : HitTexts())
            if (std::find(before.begin(), before.end(), text) == before.end()) return text;
        return nullptr;
    }

    CTank* enemy = nullptr;
};

TEST_P(FloatingText, DriftsFadesAtTheLaterOfPunchAndDriftAndGoesBackToThePool) {
    const float d = GetParam().duration;
    CFloatingText* text = Show(5);
    ASSERT_TRUE(text && text->canvasGroup && text->txt);
    const float x = 0.4f, y = 1.1f;
    text->xMoveVariance = {x, x}; // equal bounds draw that value
    text->yMoveVariance = {y, y};
    text->durationMoveVariance = {d, d};
    const Vector3 start = text->transform().position();

    Frames(1); // it starts in this frame's late step
    const double startedAt = Engine::Time::timeAsDouble();
    double fadeAt = -1;
    ASSERT_TRUE(runtime.RunUntil(
        [&] {
            if (fadeAt < 0 && text->canvasGroup->alpha() < 1) fadeAt = Engine::Time::timeAsDouble();
            if (fadeAt < 0) {
                const Vector3 moved = text->transform().position() - start;
                EXPECT_LE(std::abs(moved.x), x + 1e-4f);
                EXPECT_LE(moved.y, y + 1e-4f);
            }
            return !text->gameObject().activeSelf();
        },
        5));
    const double goneAt = Engine::Time::timeAsDouble();
    const double frame = runtime.FrameDuration();
    const float fadeFrom = std::max(0.3f, d);
    EXPECT_NEAR(fadeAt - startedAt, fadeFrom, 1.5 * frame);
    EXPECT_NEAR(goneAt - startedAt, fadeFrom + 0.25f, 1.5 * frame);
    const Vector3 moved = text->transform().position() - start;
    EXPECT_NEAR(std::abs(moved.x), x, 1e-3f) << "to one side";
    EXPECT_NEAR(moved.y, y, 1e-3f);
    EXPECT_NEAR(moved.z, 0, 1e-3f);
    EXPECT_EQ(text->txt->text(), "");

    CFloatingText* next = Show(9);
    EXPECT_EQ(next, text) << "the next hit takes it from the pool";
    ASSERT_TRUE(next);
    EXPECT_EQ(next->txt->text(), "9");
    EXPECT_EQ(next->canvasGroup->alpha(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatingText,
                         ::testing::Values(TextTiming{"AShortDriftWaitsForThePunch", 0.2f},
                                           TextTiming{"ALongDriftFadesAfterIt", 1.0f}),
                         [](const auto& info) { return info.param.name; });

} // namespace
