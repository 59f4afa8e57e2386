#include "FrameworkFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "framework/studio/AnimationExtensions.h"

#include <memory>

namespace {

class AnimationExtensionsTest : public TestSupport::FrameworkTest {};

TEST_F(AnimationExtensionsTest, ClipsArePickedByTheirPositionInTheList) {
    auto* animation = Engine::GameObject::Create("Popup")->AddComponent<Engine::Animation>();
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = "open";
    animation->AddClip(clip);
    Engine::AnimationState* first = AnimationExtensions::GetClipByIndex(*animation, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "open");
    EXPECT_EQ(AnimationExtensions::GetClipByIndex(*animation, 1), nullptr);
    EXPECT_EQ(AnimationExtensions::GetClipByIndex(*animation, -1), nullptr);
}

} // namespace
