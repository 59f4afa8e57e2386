/*
 * Checks the GameObjectExtensions helpers on small scenes built by hand: walking and removing
 * children, instantiating under a parent, naming and searching hierarchies, and clearing renderer
 * materials. Each test creates its own objects in the fixture's runtime, calls the helpers and
 * reads the outcome back from transforms, components, materials or handles. Game object
 * destruction is looked at in two stages, because a handle stays valid until the runtime has
 * stepped.
 */
#include "FixtureMarker.h"
#include "FrameworkFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/studio/GameObjectExtensions.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using Tagged = Fixtures::Marker;

// Adds a maker of parented objects and a tolerant rotation check to the fresh runtime that each
// test gets.
class GameObjectExtensionsTest : public TestSupport::FrameworkTest {
protected:
    Engine::GameObject* Child(const std::string& name, Engine::GameObject& parent) {
        return Engine::GameObject::Create(name, &parent.transform());
    }
    // Compares by angle with a small tolerance, since a rotation worked out against a rotated
    // parent carries rounding error and would rarely equal the identity exactly.
    bool NearlyIdentity(const Engine::Quaternion& q) const {
        return Engine::Quaternions::Angle(q, Engine::Quaternions::Identity()) < 0.01f;
    }
};

TEST_F(GameObjectExtensionsTest, ChildrenAreVisitedFromTheLastToTheFirst) {
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    for (const char* name : {"a", "b", "c"})
        Child(name, *parent)->AddComponent<Tagged>();
    // Has no Marker, so the untyped walk reports it and the typed walk passes it over.
    Child("plain", *parent);
    std::vector<std::string> seen;
    // The children stand as a, b, c, plain. Going backwards and filtering out b leaves plain, c,
    // a.
    GameObjectExtensions::GetChildren(
        &parent->transform(), [](Engine::GameObject& go) { return go.Name() != "b"; },
        [&](Engine::GameObject& go) { seen.push_back(go.Name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"plain", "c", "a"}));
    seen.clear();
    // The filter accepts everything here, so only the missing component keeps "plain" out of the
    // result.
    GameObjectExtensions::GetChildren<Tagged>(
        parent->transform(), [](Tagged&) { return true; },
        [&](Tagged& t) { seen.push_back(t.gameObject().Name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"c", "b", "a"}));
    // A null parent has to end the call before either callback is used, as both are null too.
    // There is nothing to compare; returning normally is the result.
    GameObjectExtensions::GetChildren(nullptr, nullptr, nullptr);
}

TEST_F(GameObjectExtensionsTest, RemovingChildrenDetachesThemAtOnce) {
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    // The handles turn false once their object is destroyed, so the test can still ask about both
    // objects after that.
    const Engine::Ref<Engine::GameObject> keep(Child("keep", *parent));
    const Engine::Ref<Engine::GameObject> drop(Child("drop", *parent));
    GameObjectExtensions::RemoveAllChildren(&parent->transform(),
                                            [](Engine::GameObject& go) { return go.Name() == "drop"; });
    // The count drops from 2 to 1 at once while the handle still holds: detaching is immediate and
    // destruction waits for the step below.
    EXPECT_EQ(parent->transform().childCount(), 1);
    EXPECT_TRUE(drop);
    // Without a filter every remaining child goes.
    GameObjectExtensions::RemoveAllChildren(&parent->transform());
    EXPECT_EQ(parent->transform().childCount(), 0);
    EXPECT_TRUE(keep);
    runtime.Step();
    EXPECT_FALSE(keep);
    EXPECT_FALSE(drop);
}

TEST_F(GameObjectExtensionsTest, CopiesUnderAParentStartAtItsLocalOrigin) {
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    // The parent gets a position, rotation and scale of its own, so a copy that kept its world
    // pose would show up with local values other than zero, identity and one.
    parent->transform().position({3, 4, 5});
    parent->transform().rotation(Engine::Quaternions::Euler(10, 20, 30));
    parent->transform().localScale({2, 3, 4});
    Engine::GameObject* original = Engine::GameObject::Create("toast");
    original->transform().position({9, 9, 9});
    original->AddComponent<Tagged>();
    // The original is inactive, so an active copy proves that the helper switches it on.
    original->SetActive(false);

    Tagged* copy = GameObjectExtensions::InstantiateInParent<Tagged>(*original, *parent, false);
    ASSERT_NE(copy, nullptr);
    Engine::Transform& t = copy->transform();
    EXPECT_TRUE(copy->gameObject().activeSelf());
    EXPECT_EQ(t.parent(), &parent->transform());
    EXPECT_EQ(t.localPosition(), Engine::Vector3(0));
    EXPECT_TRUE(NearlyIdentity(t.localRotation()));
    EXPECT_EQ(t.localScale(), Engine::Vector3(1));

    // The original has no RectTransform to take offsets from, so asking for them throws. The child
    // count of 1 below is the copy made earlier.
    EXPECT_THROW(GameObjectExtensions::InstantiateInParent(*original, &parent->transform(), true),
                 std::bad_cast);
    EXPECT_EQ(parent->transform().childCount(), 1) << "no copy is made when the offsets cannot be copied";

    Engine::GameObject* panel = Engine::GameObject::Create("panel");
    auto* rect = panel->AddComponent<Engine::RectTransform>();
    // The four offset numbers all differ, so a swapped or dropped component would fail the
    // comparison.
    rect->anchorMin({0, 0});
    rect->anchorMax({1, 1});
    rect->offsetMin({5, 6});
    rect->offsetMax({-7, -8});
    Engine::GameObject* frame = Engine::GameObject::Create("frame");
    frame->AddComponent<Engine::RectTransform>();
    Engine::GameObject* placed = GameObjectExtensions::InstantiateInParent(*panel, &frame->transform(), true);
    Engine::RectTransform* placedRect = GameObjectExtensions::RectTransform(*placed);
    ASSERT_NE(placedRect, nullptr);
    EXPECT_EQ(placedRect->offsetMin(), Engine::Vector2(5, 6));
    EXPECT_EQ(placedRect->offsetMax(), Engine::Vector2(-7, -8));
    // An object with a plain Transform gives null rather than an exception.
    EXPECT_EQ(GameObjectExtensions::RectTransform(*parent), nullptr);
}

TEST_F(GameObjectExtensionsTest, AnEmptyChildKeepsTheIdentityWorldRotation) {
    Engine::GameObject* parent = Engine::GameObject::Create("parent");
    // With a rotated parent, identity in world space means that the child's local rotation must
    // undo the parent's. Position and scale, in contrast, are neutral in local space.
    parent->transform().rotation(Engine::Quaternions::Euler(0, 90, 45));
    parent->transform().position({1, 2, 3});
    Engine::GameObject* child = GameObjectExtensions::CreateEmptyChild(*parent, "pivot");
    EXPECT_EQ(child->Name(), "pivot");
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    EXPECT_TRUE(NearlyIdentity(child->transform().rotation()));
    EXPECT_EQ(child->transform().localPosition(), Engine::Vector3(0));
    EXPECT_EQ(child->transform().localScale(), Engine::Vector3(1));
}

TEST_F(GameObjectExtensionsTest, HierarchyNamesAndLookUps) {
    Engine::GameObject* a = Engine::GameObject::Create("A");
    Engine::GameObject* b = Child("B", *a);
    Engine::GameObject* c = Child("C", *b);
    Engine::GameObject* d = Child("D", *a);
    EXPECT_EQ(GameObjectExtensions::GetFullHierarchyName(&c->transform(), "/"), "A/B/C");
    EXPECT_EQ(GameObjectExtensions::GetFullHierarchyName(&a->transform(), "/"), "A");
    EXPECT_EQ(GameObjectExtensions::GetFullHierarchyName(nullptr, "/"), std::nullopt);
    // A null transform gives an empty optional and logs nothing.
    EXPECT_TRUE(log.Entries().empty());

    a->AddComponent<Tagged>();
    c->AddComponent<Tagged>();
    d->AddComponent<Tagged>();
    // Switching B off leaves C active in itself but inactive in the hierarchy, while D under A is
    // untouched. The checks below depend on this difference.
    b->SetActive(false);
    std::vector<std::string> order;
    // The search starts with the object itself, goes down each branch before the next and includes
    // inactive objects: A, then C beneath B, then D. B carries no Marker yet.
    for (const auto& t : GameObjectExtensions::GetComponentsInChildHierarchy<Tagged>(a))
        order.push_back(t->gameObject().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_TRUE(GameObjectExtensions::GetComponentsInChildHierarchy<Tagged>(nullptr).empty());
    // The flag decides whether inactive objects count, so the Marker on C is found only with true.
    EXPECT_EQ(GameObjectExtensions::GetComponentInChildren<Tagged>(*b, false), nullptr);
    EXPECT_EQ(GameObjectExtensions::GetComponentInChildren<Tagged>(*b, true), c->GetComponent<Tagged>());
    EXPECT_FALSE(GameObjectExtensions::GetActive(*c));
    EXPECT_TRUE(GameObjectExtensions::GetActive(*d));
    // The first call adds the missing component and the second must return that same one instead
    // of adding another.
    Tagged* ensured = GameObjectExtensions::EnsureComponent<Tagged>(*b);
    EXPECT_EQ(GameObjectExtensions::EnsureComponent<Tagged>(*b), ensured);
    EXPECT_EQ(GameObjectExtensions::FixLocalShaders(7), 7);
}

TEST_F(GameObjectExtensionsTest, MaterialCopiesAreDestroyedAndSharedOnesKept) {
    // Both materials are locals, so IsDestroyed can be read after a helper has destroyed one.
    Engine::Material base;
    base.Name("Base");
    Engine::Material clone;
    // The name is the only thing that sets this material apart from the base.
    clone.Name("Base(Clone)");
    Engine::GameObject* tank = Engine::GameObject::Create("tank");
    auto* own = tank->AddComponent<Engine::MeshRenderer>();
    own->sharedMaterials({&base, &clone});
    Engine::GameObject* other = Engine::GameObject::Create("other");
    auto* sharing = other->AddComponent<Engine::MeshRenderer>();
    sharing->sharedMaterial(&clone);

    // Empties the slots without destroying anything; the renderer keeps its two slots, now null.
    GameObjectExtensions::ClearMaterials(*tank);
    EXPECT_FALSE(base.IsDestroyed());
    EXPECT_FALSE(clone.IsDestroyed());
    EXPECT_EQ(own->sharedMaterials(), (std::vector<Engine::Material*>{nullptr, nullptr}));

    // The slots were emptied above and must be filled again for the next helper to have work.
    own->sharedMaterials({&base, &clone});
    GameObjectExtensions::ClearSharedMaterials(*tank);
    EXPECT_FALSE(base.IsDestroyed());
    EXPECT_TRUE(clone.IsDestroyed());
    // This renderer belongs to another object that was never passed in, yet it reads null because
    // the material it shared is destroyed.
    EXPECT_EQ(sharing->sharedMaterial(), nullptr);
    EXPECT_FALSE(GameObjectExtensions::checkMaterialIsCloneOrInstance(&base));
    EXPECT_TRUE(GameObjectExtensions::checkMaterialIsCloneOrInstance(&clone));
    EXPECT_FALSE(GameObjectExtensions::checkMaterialIsCloneOrInstance(nullptr));

    const Engine::Ref<Engine::GameObject> handle(tank);
    GameObjectExtensions::DestroyWithMaterials(*tank);
    runtime.Step();
    EXPECT_FALSE(handle);
}

} // namespace
