/*
 * Copies a turret template read from the fixture files and checks the copy's values, references,
 * hooks and placement. References to parts inside the copied tree must point into the copy, and
 * those leading outside must keep their target. Probe components write their hooks into a shared
 * journal, which shows when the parts of a copy wake.
 */
#include "TestTypes.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using AssetsTest::Barrel;
using AssetsTest::Probe;
using AssetsTest::TurretConfig;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

namespace {

class InstantiateTest : public ::testing::Test {
protected:
    InstantiateTest() {
        Engine::Resources::Root(TANKMERGE_ASSET_FIXTURES);
        turret = Engine::Resources::Load<GameObject>("Prefabs/Turret");
        // The journal outlives a test, so entries of an earlier one must go before hooks are
        // compared.
        Probe::Journal().clear();
    }
    Engine::Runtime runtime;
    GameObject* turret = nullptr;
};

TEST_F(InstantiateTest, CopyIsDeepAndReferencesInsideItPointIntoTheCopy) {
    ASSERT_NE(turret, nullptr);
    GameObject* copy = Engine::Instantiate(*turret);
    EXPECT_EQ(copy->Name(), "Turret(Clone)");
    EXPECT_EQ(copy->scene(), &runtime.ActiveScene());
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->tag(), "Enemy");
    EXPECT_EQ(copy->layer(), 3);
    EXPECT_EQ(copy->transform().localScale(), Vector3(2));
    ASSERT_EQ(copy->transform().childCount(), 2);

    Transform* muzzle = copy->transform().Find("Barrel/Muzzle");
    GameObject& spare = copy->transform().Find("Spare")->gameObject();
    auto* barrel = copy->transform().Find("Barrel")->gameObject().GetComponent<Barrel>();
    ASSERT_NE(muzzle, nullptr);
    ASSERT_NE(barrel, nullptr);
    EXPECT_EQ(muzzle->localPosition(), Vector3(0, 0, 2));
    EXPECT_EQ(barrel->muzzle, muzzle);
    EXPECT_EQ(barrel->twin, spare.GetComponent<Barrel>());
    // The list holds the copied root and the muzzle, so elements of a vector are re-pointed too,
    // not just single fields.
    EXPECT_EQ(barrel->points, (std::vector<Engine::Ref<Transform>>{&copy->transform(), muzzle}));
    EXPECT_EQ(copy->GetComponent<Probe>()->target, muzzle);
    EXPECT_EQ(barrel->config, Engine::Resources::Load<TurretConfig>("Configs/TurretConfig"))
        << "outside references are kept";
    EXPECT_FLOAT_EQ(barrel->heat, 0.5f);
    EXPECT_EQ(barrel->charges.Value(), 2);
    EXPECT_FALSE(spare.activeSelf());
    EXPECT_FALSE(spare.GetComponent<Barrel>()->enabled());
    EXPECT_EQ(spare.GetComponent<Probe>()->label, "spare");

    // Written after the values were compared: if the copy shared its charges with the template,
    // the template would now read 5.
    barrel->charges.Value(5);
    EXPECT_EQ(turret->transform().Find("Barrel")->gameObject().GetComponent<Barrel>()->charges.Value(), 2)
        << "a copy's values are its own";
}

TEST_F(InstantiateTest, HooksRunOnlyOnceTheWholeCopyExistsAndOnlyForActiveParts) {
    ASSERT_NE(turret, nullptr);
    GameObject* copy = Engine::Instantiate(*turret);
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"turret.Awake", "turret.OnEnable"}));
    // The root already has both children, Barrel and Spare, when its Awake runs.
    EXPECT_EQ(copy->GetComponent<Probe>()->childrenSeenInAwake, 2);
    // Start waits for the first frame, whereas Awake and OnEnable ran inside Instantiate.
    runtime.Step();
    EXPECT_EQ(Probe::Journal().back(), "turret.Start");
    Probe::Journal().clear();
    // Spare is inactive in the template, so its hooks have been held back until this call.
    copy->transform().Find("Spare")->gameObject().SetActive(true);
    EXPECT_EQ(Probe::Journal(), (std::vector<std::string>{"spare.Awake", "spare.OnEnable"}));
}

TEST_F(InstantiateTest, PlacesTheCopyLocallyOrInTheWorld) {
    ASSERT_NE(turret, nullptr);
    GameObject* holder = GameObject::Create("Holder");
    holder->transform().position({10, 0, 0});
    holder->transform().rotation(Engine::Quaternions::Euler(0, 180, 0));

    // With just a parent given, the template's position is taken as local, so it stays (1, 2, 3)
    // although the holder is moved and turned.
    GameObject* local = Engine::Instantiate(*turret, &holder->transform());
    EXPECT_EQ(local->transform().parent(), &holder->transform());
    EXPECT_EQ(local->transform().localPosition(), Vector3(1, 2, 3));

    const Engine::Quaternion facing = Engine::Quaternions::Euler(0, 45, 0);
    // Position and rotation are in world space here, so the holder's must be undone: (5, 0, 5)
    // becomes (5, 0, -5) in its turned space. That goes through rotations, hence the tolerances.
    GameObject* world = Engine::Instantiate(*turret, Vector3(5, 0, 5), facing, &holder->transform());
    EXPECT_EQ(world->transform().parent(), &holder->transform());
    EXPECT_LT(Engine::Vectors::Distance(world->transform().position(), Vector3(5, 0, 5)), 1e-4f);
    EXPECT_NEAR(Engine::Quaternions::Angle(world->transform().rotation(), facing), 0.0f, 1e-2f);
}

TEST_F(InstantiateTest, ComponentCopyReturnsTheCopysComponent) {
    ASSERT_NE(turret, nullptr);
    const Barrel& original = *turret->transform().Find("Barrel")->gameObject().GetComponent<Barrel>();
    // The whole object that carries the component is copied with its children, and the matching
    // component of the copy is returned. The twin sits on Spare, outside that part, so the
    // reference still leads to the original's.
    Barrel* copy = Engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &original);
    EXPECT_EQ(copy->gameObject().Name(), "Barrel(Clone)");
    EXPECT_EQ(copy->muzzle, copy->transform().Find("Muzzle")) << "inside the copied part: re-pointed";
    EXPECT_EQ(copy->twin, original.twin.Get()) << "outside the copied part: kept";
}

TEST_F(InstantiateTest, CopyPlacedUnderTheOriginalsOwnChildHoldsOneCopy) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    // The copy is hung inside the very tree being copied. It must hold the tree as it was before,
    // or it would contain itself: one Child, with nothing below it.
    GameObject* copy = Engine::Instantiate(*parent, &child->transform());
    EXPECT_EQ(copy->transform().parent(), &child->transform());
    ASSERT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(copy->transform().GetChild(0)->childCount(), 0);
}

} // namespace
