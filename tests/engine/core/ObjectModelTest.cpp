/*
 * Exercises the object model through a live Runtime: identity and lifetime of objects, handles to
 * them, component queries and limits, the transform hierarchy, layers, tags and scenes. Small
 * behaviour classes registered at the top serve as components that can be found by static type or
 * by name. Many tests destroy something with DestroyImmediate and then check at once what handles,
 * hashes or later additions make of it. Placement is compared with a tolerance, since world values
 * come out of chained rotations and scales.
 */
#include "Recorder.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector3;

namespace Garage {
// One per object, and so is each class derived from it (each class on its own).
struct Wheel : Engine::Behaviour {
    ENGINE_TYPE(Wheel, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<Wheel>& type) {
        // SpareWheel has no Describe of its own, so its refusal in the test below shows that the
        // mark is inherited.
        type.Attribute(Engine::DisallowMultipleComponent);
    }
};
struct SpareWheel : Wheel {
    ENGINE_TYPE(SpareWheel, Wheel)
};
} // namespace Garage
ENGINE_REGISTER(Garage::Wheel);
ENGINE_REGISTER(Garage::SpareWheel);

namespace {

struct Marker : Engine::Behaviour {
    ENGINE_TYPE(Marker, Engine::Behaviour)
};
struct SpecialMarker : Marker {
    ENGINE_TYPE(SpecialMarker, Marker)
};
// A transform with its own type, used to check that adding it swaps out the transform an object
// already has.
struct BoxTransform : Engine::Transform {
    ENGINE_TYPE(BoxTransform, Engine::Transform)
};
ENGINE_REGISTER(BoxTransform);
ENGINE_REGISTER(Marker);
ENGINE_REGISTER(SpecialMarker);

bool Near(const Vector3& a, const Vector3& b) {
    // Each of the three components must differ by less than 0.0001.
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// GoogleTest makes a new fixture for each test, so each body has its own Runtime, built before it
// starts and destroyed after it ends.
class ObjectModel : public ::testing::Test {
protected:
    Engine::Runtime runtime;
};

TEST_F(ObjectModel, InstanceIdsAreUniqueAndNeverReused) {
    GameObject* a = GameObject::Create("a");
    int first = a->GetInstanceID();
    // Destroyed before "b" is created, so that "b" could take over the memory; its id must differ
    // even then.
    Engine::Object::DestroyImmediate(a);
    GameObject* b = GameObject::Create("b");
    EXPECT_NE(b->GetInstanceID(), first);
    // The transform is an object in its own right and does not share the id of its owner.
    EXPECT_NE(b->transform().GetInstanceID(), b->GetInstanceID());
}

TEST_F(ObjectModel, QueriesFindByStaticBaseAndRunTimeType) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", &root->transform());
    GameObject* shown = GameObject::Create("shown", &root->transform());
    // The inactive child comes first in the hierarchy, so a search that forgot to skip it would
    // return hiddenMarker instead of shownSpecial.
    hidden->SetActive(false);
    auto* hiddenMarker = hidden->AddComponent<Marker>();
    auto* shownSpecial = shown->AddComponent<SpecialMarker>();

    EXPECT_EQ(shown->GetComponent<Marker>(), shownSpecial) << "a derived class answers for its base";
    EXPECT_EQ(shown->GetComponent(*Engine::Types::Find("SpecialMarker")), shownSpecial);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), shownSpecial) << "inactive objects are skipped";
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), hiddenMarker)
        << "hierarchy order when inactive count";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true),
              (std::vector<Marker*>{hiddenMarker, shownSpecial}));
    EXPECT_EQ(shownSpecial->transform().GetComponentInParent<SpecialMarker>(), shownSpecial);
    // This search over the whole scene passes over the inactive object as well.
    EXPECT_EQ(GameObject::FindObjectOfType<Marker>(), shownSpecial);

    // Comes after the queries, which count on the two markers of the children being the only ones.
    Engine::Component* added = root->AddComponent(*Engine::Types::Find("Marker"));
    EXPECT_EQ(added->GetType().fullName, Marker::StaticType().fullName);
    EXPECT_THROW(root->AddComponent(Engine::Behaviour::StaticType()), std::invalid_argument)
        << "abstract base";
}

TEST_F(ObjectModel, RefReadsNullAfterDestructionAndEqualsLikeEngineObjects) {
    Ref<GameObject> a(GameObject::Create("a"));
    Ref<GameObject> copy = a;
    // A handle to a base class made from one to a derived class still compares equal to it.
    Ref<Engine::Object> asObject = a;
    EXPECT_TRUE(a == copy);
    EXPECT_TRUE(asObject == a);
    // Goes through "a", while the checks below read "copy": each handle notices the destruction by
    // itself, without being reset.
    Engine::Object::DestroyImmediate(a.Get());
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy == nullptr);
    // TryGet is the way to ask without an exception; Get throws for a dead handle.
    EXPECT_EQ(copy.TryGet(), nullptr);
    EXPECT_THROW(copy.Get(), Engine::MissingReferenceException);
    EXPECT_TRUE(Ref<GameObject>() == copy) << "a dead handle equals null";
}

TEST_F(ObjectModel, EqualHandlesHashAlikeSoUnorderedSetsHoldOneOfThem) {
    Ref<GameObject> first(GameObject::Create("first"));
    Ref<GameObject> second(GameObject::Create("second"));
    Ref<GameObject> again = first;
    const std::hash<Ref<GameObject>> hash;
    EXPECT_EQ(hash(first), hash(again));
    // "again" equals "first", so three insertions leave two elements.
    EXPECT_EQ((std::unordered_set<Ref<GameObject>>{first, second, again}.size()), 2u);

    Engine::Object::DestroyImmediate(first.Get());
    Engine::Object::DestroyImmediate(second.Get());
    ASSERT_TRUE(first == second) << "two dead handles are equal";
    // Equal keys must have equal hashes, and dead handles equal null, so they must hash like null
    // too. A handle's hash can therefore change when its object dies, which is why the set below
    // is built anew from the dead handles.
    EXPECT_EQ(hash(first), hash(second));
    EXPECT_EQ(hash(first), hash(Ref<GameObject>()));
    EXPECT_EQ((std::unordered_set<Ref<GameObject>>{first, second, Ref<GameObject>()}.size()), 1u);
}

TEST_F(ObjectModel, FollowingANullOrDeadHandleNamesItsType) {
    // Returns the text of the exception, or a fixed phrase when none comes, so that a missing
    // throw shows up as a plain mismatch.
    auto message = [](const Ref<Engine::Transform>& ref) {
        try {
            ref.Get();
        } catch (const Engine::MissingReferenceException& e) {
            return std::string(e.what());
        }
        return std::string("nothing thrown");
    };
    // A handle that never had an object and one whose object died are equal to each other, yet Get
    // tells them apart in its message.
    EXPECT_EQ(message(nullptr), "The Ref<Engine.Transform> is null: it was never given an object.");
    GameObject* holder = GameObject::Create("holder");
    const Ref<Engine::Transform> dead(&holder->transform());
    // Destroying the object takes its transform along, so the handle to the transform dies too.
    Engine::Object::DestroyImmediate(holder);
    EXPECT_EQ(
        message(dead),
        "The object of type Engine.Transform has been destroyed but you are still trying to access it.");
}

TEST_F(ObjectModel, AClassMarkedOnePerObjectIsRefusedASecondTime) {
    using Garage::SpareWheel;
    using Garage::Wheel;
    GameObject* car = GameObject::Create("car");
    Wheel* wheel = car->AddComponent<Wheel>();
    car->AddComponent<Marker>();
    car->AddComponent<Marker>(); // unmarked classes may repeat
    try {
        car->AddComponent<Wheel>();
        ADD_FAILURE() << "a second Wheel was added";
    } catch (const Engine::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot add a second Garage.Wheel to the object 'car': the class allows one per object");
    }
    // The refused attempt must leave nothing behind on the object.
    EXPECT_EQ(car->GetComponents<Wheel>(), (std::vector<Wheel*>{wheel}));
    // Allowed beside a Wheel although it is one by inheritance: the limit compares exact classes,
    // so a second SpareWheel is refused but the first is not.
    SpareWheel* spare = car->AddComponent<SpareWheel>();
    EXPECT_THROW(car->AddComponent(SpareWheel::StaticType()), Engine::InvalidOperationException);
    EXPECT_EQ(car->GetComponents<Wheel>(), (std::vector<Wheel*>{wheel, spare}));

    Engine::Object::DestroyImmediate(wheel);
    // The spare is still on the car and does not count against the new Wheel.
    EXPECT_NE(car->AddComponent<Wheel>(), nullptr) << "the place is free once the first has gone";
}

TEST_F(ObjectModel, SetParentKeepsWorldPlacementOrLocalValues) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().position({10, 0, 0});
    parent->transform().rotation(Engine::Quaternions::Euler(0, 90, 0));
    parent->transform().localScale({2, 2, 2});
    GameObject* child = GameObject::Create("c");
    child->transform().position({10, 0, 4});

    // With true the world placement stays and the local values are worked out. The child is (0, 0,
    // 4) away from the parent; undoing the quarter turn about y gives (-4, 0, 0), and undoing the
    // scale of 2 gives (-2, 0, 0).
    child->transform().SetParent(&parent->transform(), true);
    EXPECT_TRUE(Near(child->transform().position(), {10, 0, 4}));
    EXPECT_TRUE(Near(child->transform().localPosition(), {-2, 0, 0}));
    // A world scale of 1 under a parent scaled by 2 means the local scale has become 0.5.
    EXPECT_TRUE(Near(child->transform().lossyScale(), {1, 1, 1}));

    GameObject* other = GameObject::Create("o");
    other->transform().localPosition({1, 0, 0});
    // With false the local values stay and the object moves: (1, 0, 0) is scaled to (2, 0, 0),
    // turned to (0, 0, -2) and shifted by the parent to (10, 0, -2).
    other->transform().SetParent(&parent->transform(), false);
    EXPECT_TRUE(Near(other->transform().localPosition(), {1, 0, 0}));
    EXPECT_TRUE(Near(other->transform().position(), {10, 0, -2}));
    EXPECT_EQ(parent->transform().GetChild(1), &other->transform());
    EXPECT_EQ(other->transform().GetSiblingIndex(), 1);
    // Moves it ahead of the child that was attached earlier; the parent still has two children,
    // which puts index 5 out of range.
    other->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &other->transform());
    EXPECT_THROW(parent->transform().GetChild(5), std::out_of_range);
    // The child is already below the parent, so this would close a loop in the hierarchy.
    EXPECT_THROW(parent->transform().SetParent(&child->transform()), Engine::InvalidOperationException);
}

TEST_F(ObjectModel, TransformPointsAndDirectionsRoundTrip) {
    GameObject* go = GameObject::Create("t");
    go->transform().position({1, 2, 3});
    go->transform().rotation(Engine::Quaternions::Euler(30, 45, 10));
    // The scale differs per axis, so a round trip that undid scale and rotation in the wrong order
    // would not return to p.
    go->transform().localScale({2, 1, 3});
    Vector3 p{0.5f, -4, 7};
    EXPECT_TRUE(Near(go->transform().InverseTransformPoint(go->transform().TransformPoint(p)), p));
    go->transform().rotation(Engine::Quaternions::Euler(0, 90, 0));
    EXPECT_TRUE(Near(go->transform().forward(), {1, 0, 0})) << "a quarter turn about y faces +x";
    // From the origin, the direction to the target is the target itself, shortened to length 1.
    go->transform().position({0, 0, 0});
    go->transform().LookAt(Vector3{0, 0, -5});
    EXPECT_TRUE(Near(go->transform().forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(go->transform().up(), {0, 1, 0}));
}

TEST_F(ObjectModel, TheWorldPoseOfOneWalkUpTheParentsMatchesTheWorldReads) {
    GameObject* root = GameObject::Create("root");
    root->transform().position({3, -1, 2});
    root->transform().rotation(Engine::Quaternions::Euler(10, 70, -20));
    // The two outer scales are uniform and only the leaf's differs per axis, so no shear arises
    // and the world scale is a plain product: 1.5 * 0.5 * (1, 2, 3) = (0.75, 1.5, 2.25).
    root->transform().localScale(Vector3(1.5f));
    GameObject* mid = GameObject::Create("mid", &root->transform());
    mid->transform().localPosition({0, 2, 5});
    mid->transform().localRotation(Engine::Quaternions::Euler(0, -35, 15));
    mid->transform().localScale(Vector3(0.5f));
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    leaf->transform().localPosition({1, 0, -2});
    leaf->transform().localRotation(Engine::Quaternions::Euler(45, 0, 0));
    leaf->transform().localScale({1, 2, 3});
    const Engine::Pose pose = leaf->transform().WorldPose();
    EXPECT_TRUE(Near(pose.position, leaf->transform().position()));
    EXPECT_TRUE(Near(pose.scale, leaf->transform().lossyScale()));
    // Compared by angle, because a quaternion and its negation stand for the same rotation.
    EXPECT_LT(Engine::Quaternions::Angle(pose.rotation, leaf->transform().rotation()), 1e-3f);
    const Vector3 local{0.5f, -1, 2};
    EXPECT_TRUE(Near(pose.Point(local), leaf->transform().TransformPoint(local)));
}

TEST_F(ObjectModel, AddingADerivedTransformReplacesThePlainOneInPlace) {
    GameObject* parent = GameObject::Create("p");
    GameObject* go = GameObject::Create("go", &parent->transform());
    GameObject* child = GameObject::Create("c", &go->transform());
    go->transform().localPosition({1, 2, 3});
    // Taken before the swap, to show that the former transform is really destroyed. Code that
    // holds on to a Transform across such an AddComponent is left with a dead one.
    Ref<Engine::Transform> old(&go->transform());
    auto* box = go->AddComponent<BoxTransform>();
    EXPECT_EQ(&go->transform(), box);
    EXPECT_FALSE(old);
    EXPECT_TRUE(Near(box->localPosition(), {1, 2, 3}));
    EXPECT_EQ(box->parent(), &parent->transform());
    // The new transform takes over the place among the siblings, and the children of the old one
    // now name it as their parent.
    EXPECT_EQ(parent->transform().GetChild(0), box);
    EXPECT_EQ(child->transform().parent(), box);
    EXPECT_EQ(go->GetComponent<BoxTransform>(), box);
    EXPECT_THROW(go->AddComponent<BoxTransform>(), Engine::InvalidOperationException);
}

TEST_F(ObjectModel, LayersByNameAndTags) {
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("nope"), -1);
    Engine::LayerMask::DefineLayer(8, "cell");
    EXPECT_EQ(Engine::LayerMask::NameToLayer("cell"), 8);
    // Layer 8 gives 256 and "Default", layer 0, gives 1, together 257. The unknown name adds no
    // bit, although its lookup gives -1.
    EXPECT_EQ(Engine::LayerMask::GetMask({"cell", "Default", "nope"}), (1 << 8) | 1);
    GameObject* a = GameObject::Create("a");
    a->tag("Player");
    GameObject::Create("b");
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{a}));
    EXPECT_EQ(GameObject::Find("b")->Name(), "b");
}

TEST_F(ObjectModel, KeptObjectsSurviveUnloadingTheirScene) {
    Engine::Scene& level = runtime.CreateScene("Level");
    // New objects go into the active scene, so both objects below start out in the level.
    runtime.SetActiveScene(level);
    Ref<GameObject> kept(GameObject::Create("kept"));
    Ref<GameObject> gone(GameObject::Create("gone"));
    // Has to come before the unloading: it moves the object to a scene that stays, and what is
    // left in the level is destroyed with it.
    runtime.DontDestroyOnLoad(*kept);
    runtime.UnloadScene(level);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(gone);
    EXPECT_EQ(kept->scene(), &runtime.DontDestroyOnLoadScene());
}

} // namespace
