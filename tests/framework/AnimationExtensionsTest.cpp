/*
 * Drives an Animation through positions in its clip list instead of clip names. The fixture adds
 * three clips in a known order, so positions 0, 1 and 2 mean open, close and glow, and the tests
 * compare the positional calls with the component's own state.
 */
#include "FrameworkFixture.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "framework/studio/AnimationExtensions.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace {

class AnimationExtensionsTest : public TestSupport::FrameworkTest {
protected:
    // A popup whose clips "open" and "close" share layer 0 and "glow" has layer 1.
    AnimationExtensionsTest() {
        animation = Engine::GameObject::Create("Popup")->AddComponent<Engine::Animation>();
        for (const char* name : {"open", "close", "glow"}) {
            auto clip = std::make_shared<Engine::AnimationClip>();
            clip->name = name;
            clip->length = 1;
            animation->AddClip(clip);
        }
        animation->State("glow")->layer = 1;
    }
    Engine::Animation* animation;
};

TEST_F(AnimationExtensionsTest, ClipsArePickedByTheirPositionInTheList) {
    Engine::AnimationState* first = AnimationExtensions::GetClipByIndex(*animation, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "open");
    // A look-up outside 0 to 2 answers null, where the play and query calls throw.
    EXPECT_EQ(AnimationExtensions::GetClipByIndex(*animation, 3), nullptr);
    EXPECT_EQ(AnimationExtensions::GetClipByIndex(*animation, -1), nullptr);
}

TEST_F(AnimationExtensionsTest, ClipsArePlayedByTheirPositionInTheList) {
    // Starts glow on layer 1, then open on layer 0, which leaves glow running. Position 1 with
    // StopAll then ends both, across the layers.
    AnimationExtensions::PlayClipByIndex(*animation, 2);
    AnimationExtensions::PlayClipByIndex(*animation, 0);
    EXPECT_TRUE(AnimationExtensions::IsPlayingByIndex(*animation, 0));
    EXPECT_TRUE(animation->IsPlaying("glow")) << "the default mode stops only the clip's own layer";
    AnimationExtensions::PlayClipByIndex(*animation, 1, Engine::PlayMode::StopAll);
    EXPECT_TRUE(animation->IsPlaying("close"));
    EXPECT_FALSE(AnimationExtensions::IsPlayingByIndex(*animation, 0));
    EXPECT_FALSE(AnimationExtensions::IsPlayingByIndex(*animation, 2));
}

TEST_F(AnimationExtensionsTest, APositionWithoutAClipIsRefused) {
    EXPECT_THROW(AnimationExtensions::PlayClipByIndex(*animation, 3), std::out_of_range);
    EXPECT_THROW(AnimationExtensions::PlayClipByIndex(*animation, -1, Engine::PlayMode::StopAll),
                 std::out_of_range);
    EXPECT_THROW(AnimationExtensions::IsPlayingByIndex(*animation, 3), std::out_of_range);
    // Checked last: a refused call must not have started a clip on its way to the exception.
    EXPECT_FALSE(animation->isPlaying());
}

} // namespace
