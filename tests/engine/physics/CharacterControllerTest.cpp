/*
 * Places one character with its centre raised to y = 1, turns it, and asks an overlap query
 * whether a probe sphere touches it. The runtime member exists before the test body creates
 * objects. No frame is run, so the query must already see the turn and the centre set just before
 * it.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace Engine;

namespace {

struct ProbeCase {
    const char* name;
    Vector3 euler; // the character's turn
    Vector3 probe; // centre of a sphere of radius 0.5
    bool touches;
};
class CharacterShape : public ::testing::TestWithParam<ProbeCase> {
protected:
    Runtime runtime;
};

// A character 2 high and 0.5 wide whose centre sits 1 above its feet: it spans y 0..2 upright.
TEST_P(CharacterShape, IsAnUprightCapsuleThatTurnsWithItsObject) {
    GameObject* go = GameObject::Create("hero");
    go->transform().eulerAngles(GetParam().euler);
    auto* controller = go->AddComponent<CharacterController>();
    controller->center({0, 1, 0});
    std::array<Ref<Collider>, 2> found;
    const int count = Physics::OverlapSphereNonAlloc(GetParam().probe, 0.5f, found);
    ASSERT_EQ(count, GetParam().touches ? 1 : 0);
    if (count == 1) {
        EXPECT_EQ(found[0].Get(), controller);
    }
}
// The probe's radius adds to the shape's, so each pair of cases brackets a limit: above the head 2
// + 0.5 = 2.5 (2.4 touches, 2.6 does not), at the side 0.5 + 0.5 = 1. Turned 90 about z, the head
// points along -x.
INSTANTIATE_TEST_SUITE_P(Cases, CharacterShape,
                         ::testing::Values(ProbeCase{"NearTheHead", {0, 0, 0}, {0, 2.4f, 0}, true},
                                           ProbeCase{"AboveTheHead", {0, 0, 0}, {0, 2.6f, 0}, false},
                                           ProbeCase{"NearTheSide", {0, 0, 0}, {0.9f, 1, 0}, true},
                                           ProbeCase{"BesideIt", {0, 0, 0}, {1.1f, 1, 0}, false},
                                           ProbeCase{"LaidDownNearTheHead", {0, 0, 90}, {-2.4f, 0, 0}, true},
                                           ProbeCase{"LaidDownAboveIt", {0, 0, 90}, {0, 2.4f, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
