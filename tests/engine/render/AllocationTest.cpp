// A steady frame of the scene pass and the interface pass allocates nothing: lists, uniform
// locations and the interface's draw are kept from frame to frame.
#include "Rendering.h"

#include "engine/render/InterfacePass.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "tests/engine/ui/CountingAllocator.h"

using namespace Engine;
using namespace TestSupport;

namespace {

// Hands over one overlay rectangle and the same in the world.
class Overlay final : public InterfaceSource {
public:
    Overlay() {
        mesh.vertices = {{{0, 0, 5}, {255, 255, 255, 128}, {0, 0}},
                         {{0, 40, 5}, {255, 255, 255, 128}, {0, 1}},
                         {{40, 40, 5}, {255, 255, 255, 128}, {1, 1}}};
        mesh.indices = {0, 1, 2};
        mesh.batches = {{{}, {}, 0, 3}};
        InterfacePass::Source(this);
    }
    ~Overlay() { InterfacePass::Source(nullptr); }
    void DrawWorld(const Camera&, InterfacePainter& painter) override { painter.Draw(mesh); }
    void DrawOverlays(InterfacePainter& painter) override { painter.Draw(mesh); }
    InterfaceMesh mesh;
};

TEST_F(Rendering, ASteadyFrameAllocatesNothing) {
    Overlay overlay;
    GameObject::Create("sun")->AddComponent<Light>()->transform().eulerAngles({50, -30, 0});
    RenderSettings::fog(true);
    Material* shared = Paint(Red, true);
    for (int i = 0; i < 6; ++i)
        Shape(i % 2 ? "Cube" : "Sphere", shared, {i - 2.5f, 0, 6});
    Shape("Cube", Paint({0, 1, 0, 1}), {0, 1.5f, 6})->material()->color({0, 0, 1, 1}); // its own copy
    Material* glass = Paint({1, 1, 1, 0.5f});
    glass->transparent(true);
    Shape("Quad", glass, {0, 0, 4});
    Shape("Quad", glass, {0.5f, 0, 5});
    runtime.RunFrames(3);
    const long long before = Allocations();
    runtime.RunFrames(10);
    EXPECT_EQ(Allocations() - before, 0);
    EXPECT_GT(renderer->LastFrame().drawCalls, 4) << "the frame drew meshes, shadows and the interface";
}

} // namespace
