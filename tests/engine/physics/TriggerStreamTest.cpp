// The trigger-enter contacts of a collider as a stream: what the subscriber hears, and that
// letting go is safe whenever it happens, also after the collider is gone.
#include "engine/physics/TriggerStream.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// A trigger "bullet" with a kinematic body, moved by transform writes, and still "tank" colliders.
class TriggerStream : public ::testing::Test {
protected:
    TriggerStream() {
        runtime.FrameDuration(0.02); // one fixed step per frame
        bullet = Make("bullet", {-10, 0, 0});
        bullet->isTrigger(true);
        bullet->gameObject().AddComponent<Rigidbody>()->isKinematic(true);
    }
    SphereCollider* Make(const std::string& name, Vector3 position) {
        GameObject* go = GameObject::Create(name);
        go->transform().position(position);
        auto* c = go->AddComponent<SphereCollider>();
        c->radius(0.4f);
        return c;
    }
    Disposable Listen() {
        return Triggers::OnTriggerEnterAsObservable(*bullet).Subscribe(
            [this](const Ref<Collider>& other) { heard.push_back(other->Name()); },
            [this] { ++completions; });
    }
    void MoveTo(Vector3 position) {
        bullet->transform().position(position);
        runtime.Step();
    }

    Runtime runtime;
    SphereCollider* bullet = nullptr;
    std::vector<std::string> heard;
    int completions = 0;
};

TEST_F(TriggerStream, EachEnterBringsTheOtherColliderAndNothingComesAfterDisposal) {
    Make("tankA", {0, 0, 0});
    Make("tankB", {5, 0, 0});
    Disposable subscription = Listen();
    MoveTo({0, 0, 0});
    MoveTo({0.1f, 0, 0}); // still inside: no second enter
    MoveTo({5, 0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"tankA", "tankB"}));
    subscription.Dispose();
    subscription.Dispose();
    MoveTo({0, 0, 0});
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(bullet->OnTriggerEnter().Count(), 0u) << "the stream left the contact event";
    EXPECT_EQ(completions, 0);
}

TEST_F(TriggerStream, ASubscriberMayLetGoFromInsideTheContact) {
    Make("tank", {0, 0, 0});
    Disposable subscription;
    int calls = 0;
    subscription = Triggers::OnTriggerEnterAsObservable(*bullet).Subscribe([&](const Ref<Collider>&) {
        ++calls;
        subscription.Dispose();
    });
    MoveTo({0, 0, 0});
    MoveTo({-10, 0, 0});
    MoveTo({0, 0, 0});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(bullet->OnTriggerEnter().Count(), 0u);
}

TEST_F(TriggerStream, TheCollidersDestructionCompletesTheStreamAndALaterDisposalIsHarmless) {
    Make("tank", {0, 0, 0});
    Disposable subscription = Listen();
    Object::Destroy(&bullet->gameObject());
    runtime.Step(); // the object goes at the end of this frame
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(subscription.IsDisposed());
    subscription.Dispose(); // the sanitised build would report a touch of the freed collider
    EXPECT_TRUE(heard.empty());
}

} // namespace
