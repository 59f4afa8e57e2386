/*
 * Pins down when a subscription handle runs its action, alone, inside a CompositeDisposable, or
 * tied to the life of a game object. The first tests count runs through Counted; the
 * ObjectLifetime tests emit on a Subject and watch whether the listener still hears. The shared
 * rule is that an action runs at most once, whichever copy, set or owner ends it first.
 */
#include "engine/rx/Disposable.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;

namespace {

// A disposable that counts how often its action ran.
struct Counted {
    int runs = 0;
    // The action captures this, so the Counted must outlive any handle that may still run it.
    Disposable Make() {
        return Disposable([this] { ++runs; });
    }
};

TEST(Disposable, EndsOnceHoweverOftenAndThroughWhicheverCopy) {
    Counted counted;
    Disposable a = counted.Make();
    // The copy shares its state with a: disposing a makes b report disposed too, and three Dispose
    // calls leave the count at 1.
    Disposable b = a;
    EXPECT_FALSE(b.IsDisposed());
    a.Dispose();
    b.Dispose();
    a.Dispose();
    EXPECT_EQ(counted.runs, 1);
    EXPECT_TRUE(b.IsDisposed());
    EXPECT_TRUE(Disposable().IsDisposed()); // an empty handle has nothing to end
}

TEST(Disposable, ThrowingActionIsLoggedAndStillCountsAsDisposed) {
    LogCapture log;
    Disposable d([] { throw std::runtime_error("dispose went wrong"); });
    // The exception must stay inside Dispose, or it would escape into the test body and fail it.
    d.Dispose();
    EXPECT_TRUE(d.IsDisposed());
    EXPECT_TRUE(log.Contains("dispose went wrong"));
}

TEST(CompositeDisposable, ClearEndsMembersAndStaysUsable) {
    Counted first, second;
    CompositeDisposable set;
    set.Add(first.Make());
    set.Clear();
    EXPECT_EQ(first.runs, 1);
    EXPECT_FALSE(set.IsDisposed());
    set.Add(second.Make());
    EXPECT_EQ(second.runs, 0); // kept until the next clear
    EXPECT_EQ(set.Count(), 1);
    set.Clear();
    EXPECT_EQ(second.runs, 1);
    EXPECT_EQ(set.Count(), 0);
}

TEST(CompositeDisposable, DisposeIsFinalAndEndsLaterAdditionsAtOnce) {
    Counted before, after;
    CompositeDisposable set;
    set.Add(before.Make());
    set.Dispose();
    EXPECT_EQ(before.runs, 1);
    EXPECT_TRUE(set.IsDisposed());
    // A disposed set ends a new member inside Add instead of keeping it, so Count stays 0.
    set.Add(after.Make());
    EXPECT_EQ(after.runs, 1);
    EXPECT_EQ(set.Count(), 0);
    set.Dispose();
    EXPECT_EQ(before.runs + after.runs, 2);
}

TEST(CompositeDisposable, RemoveDisposesOnlyAMember) {
    Counted member, stranger;
    CompositeDisposable set;
    Disposable held = member.Make();
    set.Add(held);
    // Remove returns whether the handle was a member. The second call with held is false because
    // the first one already took it out.
    EXPECT_FALSE(set.Remove(stranger.Make()));
    EXPECT_TRUE(set.Remove(held));
    EXPECT_EQ(member.runs, 1);
    EXPECT_FALSE(set.Remove(held));
    EXPECT_EQ(set.Count(), 0);
}

TEST(CompositeDisposable, OneSubscriptionInTwoSetsEndsWithTheFirstClear) {
    Subject<int> subject;
    int heard = 0;
    CompositeDisposable round, lifetime;
    // AddTo hands the handle back, which allows the chain; both sets then refer to one
    // subscription, and whichever clears first ends it for both.
    subject.Subscribe([&](int) { ++heard; }).AddTo(round).AddTo(lifetime);
    round.Clear();
    subject.OnNext(1);
    EXPECT_EQ(heard, 0);
    lifetime.Clear(); // disposing again is harmless
    EXPECT_EQ(lifetime.Count(), 0);
}

TEST(CompositeDisposable, CountIgnoresMembersDisposedElsewhereAndDestructionEndsTheRest) {
    Counted kept, gone;
    {
        CompositeDisposable set;
        set.Add(kept.Make());
        Disposable d = gone.Make();
        set.Add(d);
        // The set was given two members, but one has ended through its own handle, so Count gives
        // 1. The closing brace then destroys the set, which runs the other action.
        d.Dispose();
        EXPECT_EQ(set.Count(), 1);
    }
    EXPECT_EQ(kept.runs, 1);
}

TEST(CompositeDisposable, MemberThatClearsOrRefillsTheSetWhileBeingDisposed) {
    CompositeDisposable set;
    Counted late;
    int runs = 0;
    // The outer Clear runs this action once. The inner Clear must not run it again, and late has
    // to survive the rest of the outer Clear, which leaves Count at 1.
    set.Add(Disposable([&] {
        ++runs;
        set.Clear();          // re-entrant clear: nothing left to do
        set.Add(late.Make()); // added after the clear began: kept
    }));
    set.Clear();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(late.runs, 0);
    EXPECT_EQ(set.Count(), 1);
    // late is declared after set and so is destroyed before it; disposing here runs its action
    // while it still exists.
    set.Dispose();
    EXPECT_EQ(late.runs, 1);
}

TEST(CompositeDisposable, LongLivedSetDropsSelfEndedMembers) {
    CompositeDisposable set;
    // Each handle ends right after it was added, so the set meets 1000 dead members and must still
    // accept and clear a live one afterwards.
    for (int i = 0; i < 1000; ++i) {
        Disposable d([] {});
        set.Add(d);
        d.Dispose();
    }
    EXPECT_EQ(set.Count(), 0);
    Counted last;
    set.Add(last.Make());
    set.Clear();
    EXPECT_EQ(last.runs, 1);
}

class ObjectLifetime : public ::testing::Test {
protected:
    Runtime runtime;
    Subject<int> subject;
    int heard = 0;
    Disposable Listen() {
        return subject.Subscribe([this](int) { ++heard; });
    }
};

TEST_F(ObjectLifetime, AddToGameObjectEndsWhenTheObjectIsReallyDestroyed) {
    GameObject* go = GameObject::Create("tank");
    Disposable sub = Listen().AddTo(*go);
    Object::Destroy(go);
    subject.OnNext(1); // destruction waits for the end of the frame
    EXPECT_EQ(heard, 1);
    // Step ends the frame, which carries out the pending destroy and disposes the subscription, so
    // the second emission leaves heard at 1.
    runtime.Step();
    EXPECT_TRUE(sub.IsDisposed());
    subject.OnNext(2);
    EXPECT_EQ(heard, 1);
}

TEST_F(ObjectLifetime, ALongLivedObjectLosesTheListenerOfEverySubscriptionDisposedEarlier) {
    GameObject* manager = GameObject::Create("manager");
    CompositeDisposable round;
    // Each round ends one subscription directly and one through a set. Both ways must also take
    // the listener off OnDestroyed, or the count would reach 20000 instead of 0.
    for (int i = 0; i < 10000; ++i) {
        Listen().AddTo(*manager).Dispose();
        Listen().AddTo(*manager).AddTo(round); // ended through another copy of the handle
        round.Clear();
    }
    EXPECT_EQ(manager->OnDestroyed().Count(), 0u);
    Disposable kept = Listen().AddTo(*manager);
    EXPECT_EQ(manager->OnDestroyed().Count(), 1u);
    // The same handle is attached to the same object twice, so the destruction below meets a
    // subscription that it may already have ended.
    kept.AddTo(*manager);
    Object::DestroyImmediate(manager);
    EXPECT_TRUE(kept.IsDisposed());
    kept.Dispose(); // after its object went: nothing to take back
}

// A component without behaviour, there only to give AddTo a component as owner.
struct Plain : Component {
    ENGINE_TYPE(Plain, Component)
};
ENGINE_REGISTER(Plain);

TEST_F(ObjectLifetime, AddToComponentEndsWithItsObject) {
    GameObject* go = GameObject::Create("cell");
    Disposable sub = Listen().AddTo(*go->AddComponent<Plain>());
    Object::DestroyImmediate(go);
    EXPECT_TRUE(sub.IsDisposed());
}

} // namespace
