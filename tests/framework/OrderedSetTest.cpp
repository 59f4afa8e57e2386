/*
 * Checks that an ordered set keyed by object handles can still find, refuse and remove its keys
 * after the objects behind them are destroyed.
 */
#include "framework/ecs/OrderedSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Ref;

class OrderedKeys : public ::testing::Test {
protected:
    // Objects can only be created while a runtime exists, so each test gets its own for its whole
    // length.
    Engine::Runtime runtime;
};

TEST_F(OrderedKeys, AHandleKeyIsFoundAgainAfterItsObjectHasGone) {
    Tarnix::Utilities::OrderedSet<Ref<GameObject>> set;
    const Ref<GameObject> first(GameObject::Create("first"));
    const Ref<GameObject> second(GameObject::Create("second"));
    set.Add(first);
    set.Add(second);
    // Both objects go while their handles are in the set. An order that depended on the live
    // object would change here, and the lookups below would miss.
    Engine::Object::DestroyImmediate(first.Get());
    Engine::Object::DestroyImmediate(second.Get());

    EXPECT_TRUE(set.Contains(first));
    EXPECT_FALSE(set.Add(second)) << "keys compare by the object they were made for, alive or not";
    EXPECT_TRUE(set.Remove(first));
    EXPECT_EQ(set.Count(), 1u);
    EXPECT_TRUE(set.Contains(second));
}

} // namespace
