/*
 * Checks in two steps that events can be heard but not raised from outside. The first test asks at
 * compile time whether the type a publisher hands out has an Invoke to call. The second adds
 * callbacks through those views, takes one out again by the Id that Add returned, and compares the
 * journal the rest leave behind.
 */
#include "engine/core/Listeners.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::GameObject;

// Whether holders of what the publisher hands out could raise the event themselves.
template <class Handed>
concept CanRaise = requires(Handed handed) {
    handed.Invoke("anyone");
};

TEST(Listeners, PublishersHandOutOnlyTheWayToSubscribe) {
    EXPECT_FALSE(CanRaise<decltype(std::declval<Engine::Object&>().OnDestroyed())>);
    EXPECT_FALSE(CanRaise<decltype(std::declval<GameObject&>().OnDeactivated())>);
    EXPECT_FALSE(CanRaise<decltype(std::declval<Engine::Runtime&>().OnQuit())>);
    // Keeps the three refusals above meaningful: if Invoke were renamed, they would still pass,
    // and this line would fail.
    EXPECT_TRUE(CanRaise<Engine::Listeners&>) << "the check itself can tell";
}

TEST(Listeners, WhatIsAddedThroughTheViewHearsThePublisherAndCanBeTakenBack) {
    Engine::Runtime runtime;
    std::vector<std::string> heard;
    GameObject* tank = GameObject::Create("tank");
    tank->OnDeactivated().Add([&] { heard.push_back("deactivated"); });
    const Engine::Listeners::Id gone = tank->OnDestroyed().Add([&] { heard.push_back("not this one"); });
    tank->OnDestroyed().Add([&] { heard.push_back("destroyed"); });
    tank->OnDestroyed().Remove(gone);
    EXPECT_EQ(tank->OnDestroyed().Count(), 1u);
    runtime.OnQuit().Add([&] { heard.push_back("quit"); });

    // Deactivated before it is destroyed, so the journal has a fixed order; the destruction must
    // not report a second "deactivated".
    tank->SetActive(false);
    Engine::Object::DestroyImmediate(tank);
    runtime.Quit();
    EXPECT_EQ(heard, (std::vector<std::string>{"deactivated", "destroyed", "quit"}));
}

} // namespace
