// The full-screen fade on real time, the back key from the top of the stack down, and the
// stack's start-up.
#include "GuiFixture.h"

#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/pool/SpawnPools.h"
#include "framework/common/Managers.h"

namespace {

using namespace GuiTests;
using Quarvin::Gui::DisplayMode;

// The parameter is the time scale. At 0 game time stands still, and the same real-time waits must
// give the same results.
class Fades : public GuiStack, public ::testing::WithParamInterface<float> {};

TEST_P(Fades, ALaterFadeTakesOverWhereTheFirstStoodAndOnlyItsCallbackRuns) {
    Engine::Time::timeScale(GetParam());
    gui().IsFadeEffectBlocking.Value(true);
    int fadedIn = 0, fadedOut = 0;
    // This callback belongs to a fade that is cut short, so its counter must still be 0 at the
    // end.
    gui().FadeIn.Execute({1.0f, [&] { ++fadedIn; }});
    EXPECT_TRUE(FadeLayer().blocksRaycasts());
    EXPECT_EQ(Shown().back(), "Fade") << "drawn over everything";
    Run(0.4);
    // After 0.4 s of a 1 s fade the layer is partly opaque. The value is kept because the fade-out
    // has to go down from here and not jump to 1 first.
    const float reached = FadeLayer().alpha();
    EXPECT_GT(reached, 0.3f);
    EXPECT_LT(reached, 1.0f);
    gui().FadeOut.Execute({1.0f, [&] { ++fadedOut; }});
    runtime.Step();
    EXPECT_LT(FadeLayer().alpha(), reached) << "from where the first fade stood";
    EXPECT_TRUE(FadeLayer().blocksRaycasts());
    // Together with the single step above this is just over 0.9 s of the 1 s fade-out, so the
    // layer still blocks; the next 0.2 s take it past the end.
    Run(0.9);
    EXPECT_TRUE(FadeLayer().blocksRaycasts()) << "until the fade-out completes";
    Run(0.2);
    EXPECT_EQ(FadeLayer().alpha(), 0);
    EXPECT_FALSE(FadeLayer().blocksRaycasts());
    EXPECT_EQ(fadedIn, 0);
    EXPECT_EQ(fadedOut, 1);
}

INSTANTIATE_TEST_SUITE_P(AtTimeScale, Fades, ::testing::Values(1.0f, 0.0f), [](const auto& info) {
    return info.param == 0 ? std::string("Paused") : std::string("Running");
});

// The alpha is read before a frame has run, so the opaque layer must come from the command itself.
// The callback is checked after one step, which leaves open whether it runs inside the command or
// in the next frame.
TEST_F(GuiStack, AFadeOfNoTimeIsOpaqueAtOnceAndLeavesTapsAloneWhenNotBlocking) {
    bool done = false;
    gui().FadeIn.Execute({0.0f, [&] { done = true; }});
    EXPECT_EQ(FadeLayer().alpha(), 1);
    EXPECT_FALSE(FadeLayer().blocksRaycasts());
    runtime.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(FadeLayer().alpha(), 1) << "it stays until a fade-out";
}

class WithoutFadeLayer : public GuiStack {
protected:
    void SetUp() override {
        GuiStack::SetUp();
        // The base set-up has finished by now, and the canvas loses just its fade group; the rest
        // of the stack works as in the other tests.
        SetField(*canvas, "fadeCanvasGroup", Engine::Ref<Engine::CanvasGroup>());
    }
};

TEST_F(WithoutFadeLayer, EachFadeIsAnErrorAndItsCallbackIsDropped) {
    bool done = false;
    gui().FadeIn.Execute({0.0f, [&] { done = true; }});
    gui().FadeOut.Execute({0.0f, [&] { done = true; }});
    runtime.Step();
    EXPECT_EQ(Errors("No fade canvas group attached"), 2);
    EXPECT_FALSE(done);
}

class BackKey : public GuiStack {
protected:
    // Key down and key up fall in different frames, as with a real key. The 0.6 s after the
    // release give a closing dialog time to leave before the stack is read.
    void Press() {
        input.Push(Engine::InputEvent::Key(Engine::InputEvent::Kind::KeyDown, Engine::KeyCode::Escape));
        runtime.Step();
        input.Push(Engine::InputEvent::Key(Engine::InputEvent::Kind::KeyUp, Engine::KeyCode::Escape));
        Run(0.6);
    }
    Engine::InputSystem input;
};

// The expected lists run from bottom to top. Panel is shown before ScreenA but stands after it, so
// the display mode decides the order and not the time of the call. The first press takes DialogB,
// the second DialogA, and the third finds just the screen and the panel, which stay.
TEST_F(BackKey, ClosesTheTopDialogEachPressAndScreensPassItOn) {
    gui().Show<Panel>(DisplayMode::Persistent);
    gui().Show<ScreenA>(DisplayMode::Screen);
    gui().Show<DialogA>(DisplayMode::DialogAddFront);
    gui().Show<DialogB>(DisplayMode::Dialog);
    Press();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenA", "Panel", "DialogA"}));
    Press();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenA", "Panel"}));
    Press();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenA", "Panel"})) << "nobody takes it";
}

// The steps build on each other, so their order matters. A hold at priority 5 survives a release
// at 3 and ends with a release at 5. The plain hold then survives a release at -1 and ends with
// the plain release.
TEST_F(BackKey, AHigherPriorityHoldsTheSwitchAndThePlainCallIgnoresPriorities) {
    gui().Show<DialogA>(DisplayMode::DialogAddFront);
    struct Step {
        std::function<void()> call;
        // True when the press after the call empties the stack, which means that the back key
        // works again.
        bool closes;
    };
    const std::vector<Step> steps{
        {[this] { gui().DisableBackButtonProcessing(true, 5); }, false},
        {[this] { gui().DisableBackButtonProcessing(false, 3); }, false},
        {[this] { gui().DisableBackButtonProcessing(false, 5); }, true},
        {[this] { gui().DisableBackButtonProcessing(true); }, false},
        {[this] { gui().DisableBackButtonProcessing(false, -1); }, false},
        {[this] { gui().DisableBackButtonProcessing(false); }, true},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].call();
        Press();
        EXPECT_EQ(Stack().empty(), steps[i].closes) << "step " << i;
        // A step that closed the dialog leaves nothing for the next press to close, so a new one
        // is shown.
        if (Stack().empty()) gui().Show<DialogA>(DisplayMode::DialogAddFront);
    }
}

TEST_F(BackKey, AnotherListenerHearsTheKeyThroughTheStackUntilDisposed) {
    int heard = 0;
    Quarvin::Utils::Action<> listener = [&] { ++heard; };
    gui().OnBackButton() += listener;
    Press();
    EXPECT_EQ(heard, 1);
    gui().Show<DialogA>(DisplayMode::DialogAddFront);
    // Dispose ends the stack's own handling of the key. The listener added through OnBackButton
    // stays, which is why the count still rises to 2 below.
    gui().Dispose();
    Press();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DialogA"})) << "the stack no longer hears the key";
    EXPECT_EQ(heard, 2);
    bool faded = false;
    // A fade of no time turns the layer opaque inside the command, so an alpha of 0 right after it
    // shows that the command is no longer heard.
    gui().FadeIn.Execute({0.0f, [&] { faded = true; }});
    EXPECT_EQ(FadeLayer().alpha(), 0) << "nor the fade commands";
}

// The stack's start-up needs MPool, the static canvas and the pool "GuiPool", which must be the
// pool manager's interface pool; without one it never registers.
class StartUp : public TestSupport::FrameworkTest {
protected:
    // Builds the scene in the order pools, canvas, MGui, so that what MGui looks for exists when
    // it starts. Each argument takes away one requirement, and each failing test changes just one
    // of them.
    Quarvin::Gui::MGui* Start(bool withCanvas, const char* guiPoolName, bool withPools) {
        Engine::SpawnPool& game = Engine::SpawnPools::Create("SpawnPool");
        Engine::SpawnPool& other = Engine::SpawnPools::Create(guiPoolName);
        if (withPools)
            Spawn<Selvane::Common::Modules::Pool::MPool>("Pools", [&](auto& pools) {
                SetField(pools, "_spawnPool", Engine::Ref<Engine::SpawnPool>(&game));
                // The pool manager gets this pool whatever its name is, so the "Interface" case
                // fails on the name and not on a missing reference.
                SetField(pools, "_guiPool", Engine::Ref<Engine::SpawnPool>(&other));
            });
        Engine::GameObject* canvasObject = Engine::GameObject::Create("StaticCanvas");
        canvasObject->AddComponent<Engine::RectTransform>();
        canvasObject->AddComponent<Engine::Canvas>();
        // The canvas exists in each case; without withCanvas it is just the reference to it that
        // stays empty.
        auto* canvas = canvasObject->AddComponent<Quarvin::Gui::Canvases::StaticCanvas>();
        return Spawn<Quarvin::Gui::MGui>("MGui", [&](auto& mgui) {
            if (withCanvas)
                SetField(mgui, "_staticCanvas", Engine::Ref<Quarvin::Gui::Canvases::StaticCanvas>(canvas));
        });
    }
    bool Registered() const {
        return Selvane::Common::ManagersCore::Managers::Resolve<Quarvin::Gui::MGui>() != nullptr;
    }
};

TEST_F(StartUp, WithEverythingInPlaceItPublishesItselfAndRegisters) {
    Quarvin::Gui::MGui* mgui = Start(true, "GuiPool", true);
    EXPECT_TRUE(Registered());
    EXPECT_EQ(mgui->GuiManager.Value(), mgui);
    EXPECT_EQ(Failures(), 0);
}

TEST_F(StartUp, WithoutTheStaticCanvasItFails) {
    Quarvin::Gui::MGui* mgui = Start(false, "GuiPool", true);
    EXPECT_FALSE(Registered());
    EXPECT_EQ(mgui->GuiManager.Value(), nullptr);
    // The failure may be logged as an exception or as an error, but the sum allows exactly one
    // report.
    EXPECT_EQ(log.Count(Engine::LogType::Exception) + Errors(), 1);
}

TEST_F(StartUp, WithoutAPoolNamedGuiPoolItFails) {
    Start(true, "Interface", true);
    EXPECT_FALSE(Registered());
    EXPECT_EQ(log.Count(Engine::LogType::Exception) + Errors(), 1);
}

TEST_F(StartUp, WithoutThePoolManagerItWaitsThenFails) {
    Quarvin::Gui::MGui* mgui = Start(true, "GuiPool", false);
    // MPool is still missing after 31 s, and by then the wait must have ended in at least one
    // logged failure.
    runtime.RunFor(31);
    EXPECT_FALSE(Registered());
    EXPECT_EQ(mgui->GuiManager.Value(), nullptr);
    EXPECT_GE(Failures(), 1);
}

} // namespace
