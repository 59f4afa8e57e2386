// An interface whose labels and images do not change allocates nothing from frame to frame.
#include "UiFixture.h"

#include "CountingAllocator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace {

TEST_F(UiTest, AnUnchangedInterfaceAllocatesNothingPerFrame) {
    Engine::Canvas& canvas = MakeCanvas("canvas");
    for (int i = 0; i < 20; ++i) {
        auto& panel = MakeAt<Engine::Image>("panel", canvas.transform(), {10.0f * i, 0}, {200, 80});
        panel.sprite(Engine::Sprites::RoundedRect());
        panel.type(Engine::Image::Type::Sliced);
        MakeAt<Engine::Text>("label", panel.rectTransform(), {5, 5}, {190, 70})
            .text("Money " + std::to_string(i * 125));
    }
    // The first frames build the meshes and may allocate, so they run before the counter is read
    // and stay out of the result.
    runtime.RunFrames(2);
    // The counter covers all threads of the program, so an allocation on another thread during the
    // ten frames fails the test too.
    const long long before = TestSupport::Allocations();
    runtime.RunFrames(10);
    EXPECT_EQ(TestSupport::Allocations() - before, 0);
}

} // namespace
