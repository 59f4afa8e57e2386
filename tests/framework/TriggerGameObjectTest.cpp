/*
 * Checks that the component under test hands out its own object and transform, and that its
 * getters for sibling components keep searching after an empty result and after the component they
 * found is destroyed.
 */
#include "FrameworkFixture.h"

#include "engine/anim/Animator.h"
#include "engine/physics/CharacterController.h"
#include "framework/studio/TriggerGameObject.h"

namespace {

class TriggerGameObjectTest : public TestSupport::FrameworkTest {
protected:
    TriggerGameObject& trigger = *Engine::GameObject::Create("Lever")->AddComponent<TriggerGameObject>();
};

TEST_F(TriggerGameObjectTest, KnowsItsOwnObjectAndTransform) {
    EXPECT_EQ(&trigger.ThisGameObject(), &trigger.gameObject());
    EXPECT_EQ(&trigger.ThisTransform(), &trigger.transform());
}

TEST_F(TriggerGameObjectTest, LooksAgainForAComponentThatWasMissingOrHasGone) {
    // Asking before either component exists shows that an empty answer is not remembered.
    EXPECT_EQ(trigger.ChController(), nullptr);
    EXPECT_EQ(trigger.ThisAnimator(), nullptr);
    auto* controller = trigger.gameObject().AddComponent<Engine::CharacterController>();
    auto* animator = trigger.gameObject().AddComponent<Engine::Animator>();
    EXPECT_EQ(trigger.ChController(), controller);
    EXPECT_EQ(trigger.ThisAnimator(), animator);
    // Destroyed at once, without a frame step, so the next lookup must find the replacement rather
    // than return the old pointer.
    Engine::Object::DestroyImmediate(animator);
    auto* replacement = trigger.gameObject().AddComponent<Engine::Animator>();
    EXPECT_EQ(trigger.ThisAnimator(), replacement);
}

} // namespace
