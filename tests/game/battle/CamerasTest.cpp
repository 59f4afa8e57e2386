// The level's four battle cameras over a round on a level without spots: the start camera until
// Fight, the player camera on the column from Fight, the end camera once the column is past 95 % of
// its path, and the player camera again when the column dies. The boss camera is never chosen.
#include "BattleFixture.h"

#include "app/DataContainers/ECam.h"
#include "engine/camera/VirtualCamera.h"
#include "game/battle/CCams.h"

namespace {

using namespace Quarvin::Pavrel::Components;
using Quarvin::Ostrand::DataContainers::ECam;

class Cameras : public TestSupport::BattleTest {
protected:
    void SetUp() override {
        BootOn({{"Ride", TestSupport::BattleLevel("Ride", {}, 20)}});
        cams = Engine::GameObject::FindObjectOfType<CCams>();
        ASSERT_TRUE(cams && column());
        ASSERT_EQ(cams->cams.size(), 4u);
    }
    // The names of the camera objects switched on.
    std::vector<std::string> On() const {
        std::vector<std::string> on;
        for (const auto& cam : cams->cams)
            if (cam->gameObject().activeSelf()) on.push_back(cam->gameObject().Name());
        return on;
    }
    Engine::VirtualCamera& Cam(ECam kind) const { return *cams->cams.at(static_cast<std::size_t>(kind)); }
    void ExpectOnTheColumn() const {
        EXPECT_EQ(Cam(ECam::player).follow.TryGet(), column()->tr.TryGet());
        EXPECT_EQ(Cam(ECam::player).lookAt.TryGet(), column()->tr.TryGet());
    }

    CCams* cams = nullptr;
};

TEST_F(Cameras, SwitchFromStartToPlayerToEndAndBackToPlayerAsTheRoundGoesOn) {
    EXPECT_EQ(On(), std::vector<std::string>{"StartCam"});
    EXPECT_EQ(cams->currentType.Value(), ECam::start);

    Frames(30);
    EXPECT_EQ(On(), std::vector<std::string>{"StartCam"}) << "while the player merges";
    game()->FightClicked.Execute();
    EXPECT_EQ(On(), std::vector<std::string>{"PlayerCam"});
    EXPECT_EQ(cams->currentType.Value(), ECam::player);
    ExpectOnTheColumn();

    bool reached = false;
    column()->ReachedSplineEnd.Subscribe([&] {
        reached = true;
        EXPECT_GE(column()->splinePercent.Value(), 0.95);
    });
    ASSERT_TRUE(runtime.RunUntil([&] { return reached; }, 30));
    EXPECT_EQ(On(), std::vector<std::string>{"EndCam"});
    EXPECT_EQ(cams->currentType.Value(), ECam::end);

    column()->Die.Execute();
    EXPECT_EQ(On(), std::vector<std::string>{"PlayerCam"})
        << "a death after the end brings the player camera back";
    ExpectOnTheColumn();
    column()->Die.Execute();
    EXPECT_EQ(On(), std::vector<std::string>{"PlayerCam"});
}

} // namespace
