// The tank's tweened effects on its own transforms: the bob, the appear bounce, the barrel's
// recoil, the punch of a hit and the track scroll while the column drives.
#include "game/RecordFixture.h"

#include "app/DataContainers/ESide.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/battle/CPlayer.h"
#include "game/battle/STank.h"
#include "game/grid/CTank.h"
#include "game/grid/CTankRenderColor.h"

#include <memory>

namespace {

using namespace Quarvin::Pavrel::Components;
using Quarvin::Ostrand::DataContainers::ESide;
using Quarvin::Pavrel::Systems::STank;

// Ten milliseconds a frame, fine enough to look at a tween halfway through.
constexpr float Step = 0.01f;

class TankAnimation : public TestSupport::RecordTest {
protected:
    // STank is brought up before the tank is made, and one frame is run so that each test starts
    // with both in place.
    TankAnimation() {
        runtime.FrameDuration(Step);
        Engine::GameObject* systems = Object("Systems");
        tanks = systems->AddComponent<STank>();
        Bring(systems);
        tank = MakeTank("Tank");
        runtime.Step();
    }
    // Barrel and tracks hang under the body, so a scale on the body carries them along, while the
    // barrel's own scale can be read separately. The links and animation settings are filled in
    // before Bring.
    CTank* MakeTank(const std::string& name) {
        Engine::GameObject* root = Object(name);
        CTank* t = root->AddComponent<CTank>();
        Engine::GameObject* body = Object("Body", root);
        t->bodyTr = &body->transform();
        t->barrelTr = &Object("Barrel", body)->transform();
        Engine::GameObject* tracks = Object("Tracks", body);
        auto* colours = body->AddComponent<CTankRenderColor>();
        colours->trackRenderer = tracks->AddComponent<Engine::MeshRenderer>();
        // All tanks made here share this one material, which lets the scroll test see whether a
        // tank writes to the shared one or to its own.
        colours->trackRenderer->sharedMaterial(&trackMaterial);
        auto& s = t->animSettings;
        s.lvlUpScaleVal1 = s.lvlUpScaleVal2 = 0.3f;
        s.lvlUpScaleTime1 = s.lvlUpScaleTime2 = 0.2f;
        s.moveAnimVal = 0.1f;
        s.moveAnimTime = 0.5f;
        s.shootForce = 0.3f;
        s.shootTime = 0.2f;
        s.shootVibrato = 5;
        s.shootElasticity = 1;
        Bring(root);
        return t;
    }
    void RunFor(float seconds) {
        // Adding a half before the cast rounds to the nearest frame count, so a quotient just
        // under a whole number doesn't lose a frame.
        for (int i = 0, n = static_cast<int>(seconds / Step + 0.5f); i < n; ++i)
            runtime.Step();
    }
    Engine::Vector3 Body() const { return tank->bodyTr->localScale(); }
    Engine::Vector3 Barrel() const { return tank->barrelTr->localScale(); }

    Engine::Material trackMaterial;
    STank* tanks = nullptr;
    CTank* tank = nullptr;
};

TEST_F(TankAnimation, TheBounceSquashesThenStretchesBackAndTheBobWaitsForIt) {
    tanks->SetTankMoveAnimation(*tank);
    tanks->OnLvlUpBounceAnimation(*tank, 2);
    EXPECT_FALSE(tank->moveAnimSeq.IsPlaying());
    RunFor(0.2f);
    // The strength 2 doubles the squash value 0.3, so y is down to 0.4 when the first 0.2 s end.
    // The stretch back takes another 0.2 s and is over by the next check at 0.45 s.
    EXPECT_NEAR(Body().y, 1 - 0.6f, 1e-3f);
    RunFor(0.25f);
    EXPECT_NEAR(Body().y, 1, 1e-3f);
    EXPECT_FALSE(tank->lvlUpScaleSeq.IsActive());
    EXPECT_TRUE(tank->moveAnimSeq.IsPlaying()) << "the bob resumes when the bounce ends";
}

TEST_F(TankAnimation, QuickHitsDoNotPileUpAndNoPunchIsLeftBehind) {
    // The count is taken before the first hit, so the last check catches a punch that was cut
    // short but never released.
    const int before = Engine::Tweens::ActiveCount();
    tanks->OnHitBounceAnimation(*tank);
    RunFor(0.05f);
    EXPECT_GT(std::abs(Body().x - 1), 0.01f) << "the first punch is under way";
    // Lands while the body is still off its rest scale. A second punch that took this scale as its
    // base would end beside 1; the checks on x and z rule that out.
    tanks->OnHitBounceAnimation(*tank);
    RunFor(0.3f);
    EXPECT_NEAR(Body().x, 1, 1e-4f);
    EXPECT_NEAR(Body().z, 1, 1e-4f);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), before) << "the rewound punch was let go";
}

TEST_F(TankAnimation, AHitDuringTheBouncePausesTheBounceAndTheBobUntilThePunchEnds) {
    tanks->SetTankMoveAnimation(*tank);
    tanks->OnLvlUpBounceAnimation(*tank, 1);
    RunFor(0.1f);
    const float squashed = Body().y;
    tanks->OnHitBounceAnimation(*tank);
    EXPECT_FALSE(tank->moveAnimSeq.IsPlaying());
    EXPECT_FALSE(tank->lvlUpScaleSeq.IsPlaying());
    // The bounce lasts 0.4 s and would still be playing at the end of this test even if it had
    // never paused, so it's the unchanged y that proves the pause.
    RunFor(0.1f);
    EXPECT_NEAR(Body().y, squashed, 1e-4f) << "the punch leaves y alone and the bounce stands still";
    RunFor(0.15f);
    EXPECT_TRUE(tank->moveAnimSeq.IsPlaying());
    EXPECT_TRUE(tank->lvlUpScaleSeq.IsPlaying());
}

// A full recoil takes x down by 0.2 and z up by 0.5 within 0.1 s, then gives the same amounts
// back. Cut at 0.05 s, the first has applied half: x 0.9, z 1.25. The second goes from there to
// 0.7 and 1.75 and returns to 0.9 and 1.25, not to 1.
TEST_F(TankAnimation, ARecoilCutByTheNextShotKeepsWhatItHadApplied) {
    tanks->DoBarrelSquash(*tank);
    RunFor(0.05f);
    EXPECT_NEAR(Barrel().x, 0.9f, 1e-3f);
    tanks->DoBarrelSquash(*tank);
    RunFor(0.1f);
    EXPECT_NEAR(Barrel().x, 0.7f, 1e-3f) << "the second recoil plays in full from where the first stood";
    EXPECT_NEAR(Barrel().z, 1.75f, 1e-3f);
    RunFor(0.15f);
    EXPECT_NEAR(Barrel().x, 0.9f, 1e-3f);
    EXPECT_NEAR(Barrel().z, 1.25f, 1e-3f);
}

TEST_F(TankAnimation, TheTracksScrollOnlyWhileTheColumnMayMoveAndOnlyOnPlayerTanks) {
    Engine::GameObject* columnObject = Object("Column");
    CPlayer* column = columnObject->AddComponent<CPlayer>();
    Bring(columnObject);
    // Set before the subscriptions below, because the scroll depends on this column's canMove.
    tanks->player = column;
    CTank* enemy = MakeTank("Enemy");
    enemy->side.Value(ESide::enemy);
    tank->side.Value(ESide::player);
    tanks->SetOffsetMaterialSub(*tank, 0.4f);
    tanks->SetOffsetMaterialSub(*enemy, 0.4f);
    Engine::Material* track = tank->rendColor->trackRenderer->material();
    RunFor(0.5f);
    EXPECT_EQ(track->mainTextureOffset(), Engine::Vector2(0)) << "the column stands";
    column->canMove.Value(true);
    RunFor(0.1f);
    // The offset is the absolute time times the speed, not a sum of frame steps. After a stop of
    // 0.3 s it therefore jumps by the missed 0.12 and more instead of going on from the frozen
    // value.
    EXPECT_NEAR(track->mainTextureOffset().y, Engine::Time::time() * 0.4f, 1e-5f);
    column->canMove.Value(false);
    const Engine::Vector2 frozen = track->mainTextureOffset();
    RunFor(0.3f);
    EXPECT_EQ(track->mainTextureOffset(), frozen);
    column->canMove.Value(true);
    RunFor(Step);
    EXPECT_NEAR(track->mainTextureOffset().y, Engine::Time::time() * 0.4f, 1e-5f) << "it jumps to now";
    EXPECT_EQ(trackMaterial.mainTextureOffset(), Engine::Vector2(0)) << "each tank scrolls its own copy";
    EXPECT_TRUE(enemy->trackOffsetDisp.IsDisposed());
    // Read through sharedMaterial, since asking for material() would give the enemy a copy of its
    // own and say nothing about the shared one.
    EXPECT_EQ(enemy->rendColor->trackRenderer->sharedMaterial()->mainTextureOffset(), Engine::Vector2(0));
}

} // namespace
