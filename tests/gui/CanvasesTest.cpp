// The canvases: the 1080-unit-wide sizing, the one static canvas, the input block while
// something on it opens or closes, and the dynamic canvas's switch.
#include "GuiFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/FrameworkFixture.h"
#include "gui/Canvases/DynamicCanvas.h"

#include <memory>

namespace {

using namespace GuiTests;
using Quarvin::Gui::DisplayMode;
using Quarvin::Gui::Canvases::DynamicCanvas;
using Quarvin::Gui::Canvases::StaticCanvas;

class Canvases : public TestSupport::FrameworkTest {
protected:
    // A root canvas object with a constant-pixel-size scaler (unless `scaler` is false).
    template <class C> C& Make(const std::string& name, bool scaler = true) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // Activation comes last, so the canvas script wakes up with the scaler and the group
        // already beside it.
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>();
        object->AddComponent<Engine::Canvas>();
        if (scaler) object->AddComponent<Engine::CanvasScaler>();
        object->AddComponent<Engine::CanvasGroup>();
        C& canvas = *object->AddComponent<C>();
        object->SetActive(true);
        return canvas;
    }
};

struct WidthCase {
    int width;
    // The screen width divided by 1080: 1440 / 1080 = 1.3333 and 720 / 1080 = 0.6667. The height
    // is the same in both rows and does not enter into it.
    float scale;
};

class CanvasWidth : public Canvases, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(CanvasWidth, TheLayoutIs1080UnitsWideAndTheTransformShowsTheScale) {
    // Set before the canvas exists, so its first sizing already sees this width.
    Engine::Screen::SetResolution(GetParam().width, 1920);
    StaticCanvas& canvas = Make<StaticCanvas>("Static");
    runtime.Step();
    EXPECT_NEAR(canvas.GetComponent<Engine::CanvasScaler>()->scaleFactor(), GetParam().scale, 1e-4);
    EXPECT_NEAR(canvas.transform().localScale().x, GetParam().scale, 1e-4) << "touch input reads this";
    // Measured in layout units, so it stays 1080 on either screen while the scale takes up the
    // difference.
    EXPECT_NEAR(canvas.CanvasRect().width, 1080, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasWidth,
                         ::testing::Values(WidthCase{1440, 1.3333f}, WidthCase{720, 0.6667f}));

TEST_F(Canvases, ACanvasWithAScalerIsKeptAcrossSceneLoadsAndOneWithoutIsNot) {
    StaticCanvas& with = Make<StaticCanvas>("Static");
    DynamicCanvas& without = Make<DynamicCanvas>("Dynamic", false);
    runtime.Step();
    EXPECT_EQ(with.gameObject().scene(), &runtime.DontDestroyOnLoadScene());
    // Without a scaler the canvas stays in its ordinary scene and would go away with it.
    EXPECT_NE(without.gameObject().scene(), &runtime.DontDestroyOnLoadScene());
    EXPECT_EQ(Failures(), 0) << "the missing scaler goes to the studio log";
}

TEST_F(Canvases, ASecondStaticCanvasDestroysItsOwnObject) {
    StaticCanvas& first = Make<StaticCanvas>("First");
    StaticCanvas& second = Make<StaticCanvas>("Second");
    // A tracking reference to the object: `second` must not be touched after the step, when its
    // component is destroyed, but this reference can still be asked.
    Engine::Ref<Engine::GameObject> secondObject(&second.gameObject());
    runtime.Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(StaticCanvas::Instance(), &first);
}

TEST_F(Canvases, TheDynamicCanvasIsTheLastMadeAndSwitchesItsActiveChildrensCanvases) {
    Make<DynamicCanvas>("Old");
    DynamicCanvas& canvas = Make<DynamicCanvas>("New");
    EXPECT_EQ(DynamicCanvas::Instance(), &canvas);
    std::vector<Engine::Canvas*> children;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* child = Engine::GameObject::Create("Child", &canvas.transform());
        child->AddComponent<Engine::RectTransform>();
        children.push_back(child->AddComponent<Engine::Canvas>());
    }
    // Switched off before the call, so its own canvas must still be enabled afterwards.
    children[1]->gameObject().SetActive(false);
    canvas.SetCanvasesEnabled(false);
    EXPECT_FALSE(children[0]->enabled());
    EXPECT_TRUE(children[1]->enabled()) << "an inactive child is left alone";
    EXPECT_FALSE(children[2]->enabled());
    // With the newest canvas gone the instance is null. It does not fall back to the older canvas,
    // which still exists.
    Engine::Object::DestroyImmediate(&canvas.gameObject());
    EXPECT_EQ(DynamicCanvas::Instance(), nullptr);
}

// An animator on the static canvas in one state, `frames` quarter-second frames in.
struct BlockCase {
    std::string name;
    std::string state;
    bool loop;
    float stateSpeed;
    // Kept apart from the state's speed, because either one at zero means that the state is not
    // moving and must not block input.
    float animatorSpeed;
    bool withClose;
    // The clips last one second, so 2 frames stand halfway through and 6 frames, 1.5 seconds, are
    // past the end.
    int frames;
    bool blocked;
};

class InputBlock : public Canvases, public ::testing::WithParamInterface<BlockCase> {
protected:
    InputBlock() { runtime.FrameDuration(0.25); }
};

TEST_P(InputBlock, WhileAnOpenOrCloseStateIsPartWay) {
    const BlockCase& c = GetParam();
    StaticCanvas& canvas = Make<StaticCanvas>("Static");
    auto controller = std::make_shared<Engine::AnimatorController>();
    for (const char* name : {"Idle", "Open", "Close"}) {
        // Leaves the controller with no Close state for the row that needs it.
        if (std::string(name) == "Close" && !c.withClose) continue;
        auto clip = std::make_shared<Engine::AnimationClip>();
        clip->name = name;
        clip->length = 1;
        clip->loop = c.loop;
        controller->states.push_back({name, clip, c.stateSpeed});
    }
    Engine::GameObject* dialog = Engine::GameObject::Create("Dialog", &canvas.transform());
    auto* animator = dialog->AddComponent<Engine::Animator>();
    // The controller has its states before the canvas first looks at its animators, since whether
    // a Close state exists decides if the animator counts.
    animator->controller = controller;
    animator->speed = c.animatorSpeed;
    runtime.Step(); // the canvas gathers its animators
    animator->Play(c.state);
    runtime.RunFrames(c.frames);
    EXPECT_EQ(!canvas.GetComponent<Engine::CanvasGroup>()->interactable(), c.blocked);
}

// Input is blocked only in the first two rows. The others each change one condition: the animator
// stands still, the clip has ended or loops, the state has speed zero or another name, or the
// controller lacks a Close state.
INSTANTIATE_TEST_SUITE_P(States, InputBlock,
                         ::testing::Values(BlockCase{"OpenHalfway", "Open", false, 1, 1, true, 2, true},
                                           BlockCase{"CloseHalfway", "Close", false, 1, 1, true, 2, true},
                                           BlockCase{"NotStarted", "Open", false, 1, 0, true, 2, false},
                                           BlockCase{"Finished", "Open", false, 1, 1, true, 6, false},
                                           BlockCase{"Looping", "Open", true, 1, 1, true, 2, false},
                                           BlockCase{"StateAtSpeedZero", "Open", false, 0, 1, true, 2, false},
                                           BlockCase{"AnotherState", "Idle", false, 1, 1, true, 2, false},
                                           BlockCase{"WithoutACloseState", "Open", false, 1, 1, false, 2,
                                                     false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Canvases, TheFrameAChildJoinsKeepsTheLastSettingAndTheSwitchBlocksToo) {
    StaticCanvas& canvas = Make<StaticCanvas>("Static");
    Engine::CanvasGroup& group = *canvas.GetComponent<Engine::CanvasGroup>();
    runtime.Step();
    // Set by hand as a marker. The frame that takes in the new child leaves it alone, and the
    // frame after works the setting out afresh and turns it back on.
    group.interactable(false);
    Engine::GameObject::Create("Joined", &canvas.transform());
    runtime.Step();
    EXPECT_FALSE(group.interactable()) << "a rebuild frame changes nothing";
    runtime.Step();
    EXPECT_TRUE(group.interactable());
    // The manual switch blocks without any animation running, and takes effect with the next
    // frame.
    canvas.SetInputBlock(true);
    runtime.Step();
    EXPECT_FALSE(group.interactable());
}

TEST_F(GuiStack, TheInterfaceTakesNoTapsWhileAControllerOpensOrCloses) {
    Engine::CanvasGroup& group = *canvas->GetComponent<Engine::CanvasGroup>();
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    // Checked a few frames in, while the fade is still under way. The longer run below lets it
    // finish, and only then does the group take taps again.
    runtime.RunFrames(3);
    EXPECT_FALSE(group.interactable()) << "the cross-fade open runs";
    Run(0.3);
    EXPECT_TRUE(group.interactable());
    screen->Close();
    runtime.RunFrames(3);
    EXPECT_FALSE(group.interactable()) << "the closing screen still takes no taps";
    Run(0.3);
    EXPECT_TRUE(group.interactable());
}

} // namespace
