// A tank's barrel follows its target: onto a new target after a lost one, back to rest while it
// has none (the aim then leaves it alone), and again after every handle of the tank was ended.
#include "BattleFixture.h"

#include "engine/core/Transform.h"
#include "game/battle/STank.h"

namespace {

using namespace Quarvin::Pavrel::Components;
using Quarvin::Ostrand::DataContainers::ESide;
using Quarvin::Pavrel::Systems::STank;
using TestSupport::NormalPlace;

class Aim : public TestSupport::BattleTest {
protected:
    void SetUp() override {
        BootOn({{"Aim",
                 TestSupport::BattleLevel("Aim", {{"One", {0, 0, 12}, {NormalPlace("ot", 1, {0, 0, 1})}}})}});
        tanks = System<STank>();
        ASSERT_TRUE(tanks);
        ASSERT_EQ(spot("One")->tankList.Count(), 1);
        tank = spot("One")->tankList[0].TryGet();
        ASSERT_TRUE(tank && tank->barrelTr);
    }
    // How far (1 - cosine) the barrel's forward is from the line to the tank.
    float OffAim(const CTank& at) const {
        const Engine::Transform& barrel = *tank->barrelTr;
        const Engine::Vector3 to = at.transform().position() - barrel.position();
        return 1 - glm::dot(barrel.forward(), glm::normalize(to));
    }

    STank* tanks = nullptr;
    CTank* tank = nullptr;
};

TEST_F(Aim, TheBarrelFollowsEachNewTargetAndRestsWithoutOne) {
    const Engine::Vector3 base = tank->transform().position();
    CTank* left = Dummy("Left", ESide::player, base + Engine::Vector3(-6, 0, -4));
    CTank* right = Dummy("Right", ESide::player, base + Engine::Vector3(6, 0, -4));
    CTank* behind = Dummy("Behind", ESide::player, base + Engine::Vector3(0, 0, 8));
    Frames(2);
    const auto aimsAt = [&](CTank* target) {
        tank->target.Value(Engine::Ref<CTank>(target));
        Frames(3);
        return OffAim(*target);
    };
    EXPECT_LT(aimsAt(left), 1e-4f);
    right->transform().position(base + Engine::Vector3(7, 0, -2));
    EXPECT_LT(aimsAt(right), 1e-4f) << "straight from one target to the next";

    tank->target.Value(nullptr);
    Frames(30); // the barrel's 0.3 s turn back, and more
    EXPECT_LT(Engine::Quaternions::Angle(tank->barrelTr->localRotation(), Engine::Quaternions::Identity()),
              0.1f)
        << "the aim left the barrel at rest";

    EXPECT_LT(aimsAt(behind), 1e-4f) << "a target after none";
    behind->transform().position(base + Engine::Vector3(3, 0, 9));
    Frames(2);
    EXPECT_LT(OffAim(*behind), 1e-4f) << "follows it as it moves";

    tanks->KillAllTweens(*tank);
    tank->target.Value(nullptr);
    EXPECT_LT(aimsAt(left), 1e-4f) << "after every handle of the tank was ended";
}

} // namespace
