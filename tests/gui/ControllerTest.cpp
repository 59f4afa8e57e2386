// The controller base as the stack uses it: the back key by mode, the subscription sets, sorting
// that keeps a dialog's own order, hiding and the close without animation.
#include "GuiFixture.h"

#include "engine/assets/Enums.h"
#include "engine/rx/Disposable.h"

namespace {

using namespace GuiTests;
using Quarvin::Gui::DisplayMode;

struct BackKeyCase {
    DisplayMode mode;
    // True when the controller handles the key by closing itself, false when it leaves the key to
    // its caller.
    bool takes;
};

class BackKeyByMode : public GuiStack, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyByMode, DialogsCloseThemselvesAndTheOthersPassItOn) {
    auto* controller = gui().Show<DialogA>(GetParam().mode);
    EXPECT_EQ(controller->OnAndroidBackButton(), GetParam().takes);
    // A dialog leaves the stack within the call, while its object stays active for the closing
    // animation. For the other modes nothing changes, so the stack still holds the controller.
    EXPECT_EQ(Stack().empty(), GetParam().takes);
    EXPECT_TRUE(controller->gameObject().activeSelf()) << "a dialog closes with its animation";
}

INSTANTIATE_TEST_SUITE_P(Modes, BackKeyByMode,
                         ::testing::Values(BackKeyCase{DisplayMode::Persistent, false},
                                           BackKeyCase{DisplayMode::Screen, false},
                                           BackKeyCase{DisplayMode::DialogAddFront, true},
                                           BackKeyCase{DisplayMode::DialogCloseOthers, true},
                                           BackKeyCase{DisplayMode::DialogHideScreen, true},
                                           BackKeyCase{DisplayMode::Dialog, true}),
                         [](const auto& info) { return std::string(Engine::Enums::Name(info.param.mode)); });

TEST_F(GuiStack, TheSubscriptionSetsEndAtEveryDisposeAndDisableAndStayUsable) {
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    int ended = 0;
    screen->LifetimeDisposables().Add(Engine::Disposable([&] { ++ended; }));
    screen->ButtonBindings().Add(Engine::Disposable([&] { ++ended; }));
    // Ends what is in both sets, hence 2, but leaves the sets open for new entries.
    screen->Dispose();
    EXPECT_EQ(ended, 2);
    screen->gameObject().SetActive(false); // a second clear finds nothing to end
    EXPECT_EQ(ended, 2);
    screen->LifetimeDisposables().Add(Engine::Disposable([&] { ++ended; }));
    // The object is inactive at this point, and disabling it again would be no change. It has to
    // be enabled first for the next disable to clear the sets.
    screen->gameObject().SetActive(true);
    screen->gameObject().SetActive(false);
    EXPECT_EQ(ended, 3) << "what is added after a clear goes at the next";
}

TEST_F(GuiStack, HidingRaisesTheStateChangeAfterMovingTheScreen) {
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    std::vector<bool> heard;
    Quarvin::Utils::Action<bool> listener = [&](bool hidden) {
        heard.push_back(hidden);
        // Checked inside the listener, so the screen must already be at its new place when the
        // event is raised: 5000 when hidden, 0 when shown.
        EXPECT_EQ(screen->ThisRectTransform()->anchoredPosition().x, hidden ? 5000 : 0);
    };
    screen->HiddenStateChanged() += listener;
    screen->Hide(true);
    screen->Hide(false);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(screen->hides, (std::vector<bool>{true, false}));
}

class OwnSorting : public GuiStack {
    // Prepares the template before a test shows the dialog, so the spawned copy starts with its
    // own canvas order and the flag that keeps it.
    void Author() override {
        Engine::GameObject& dialog = Template("DialogC");
        dialog.AddComponent<Engine::Canvas>()->sortingOrder(7);
        SetField(*dialog.GetComponent<DialogC>(), "forceNoAutoSorting", true);
    }
};

TEST_F(OwnSorting, ADialogWithForcedSortingKeepsItsCanvasOrder) {
    auto* dialog = gui().Show<DialogC>(DisplayMode::DialogAddFront);
    EXPECT_EQ(dialog->SortingOrder(), 7);
    EXPECT_EQ(dialog->GetComponent<Engine::Canvas>()->sortingOrder(), 7);
    // The backdrop sits one below its dialog, 7 - 1 = 6, and so follows the forced order too.
    EXPECT_EQ(Backdrop()->GetComponent<Engine::Canvas>()->sortingOrder(), 6);
    auto* next = gui().Show<DialogA>(DisplayMode::Dialog);
    // Two above the 7 already on the stack, which leaves 8 free between the dialogs.
    EXPECT_EQ(next->SortingOrder(), 9) << "above the highest on the stack";
}

TEST_F(GuiStack, ACloseWithoutAnimationAfterAnAnimatedOneDespawnsOnce) {
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    screen->Close();
    // Lets the animated close finish, so that its final step has run before the screen is shown
    // again.
    Run(0.6);
    // The same pointer is used afterwards, so the test relies on this call bringing back the
    // instance that was closed.
    gui().Show<ScreenA>(DisplayMode::Screen);
    // The first close has already disposed the screen, so the test counts from here. A rise of two
    // would mean that the old close's final step ran again.
    const int disposed = screen->disposes;
    journal.clear();
    screen->CloseImmediate();
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(screen->disposes, disposed + 1) << "the earlier close's step does not run again";
    // The journal was cleared just before the close, so these are its entries alone: the top
    // change comes first, then the closed notice, once.
    EXPECT_EQ(journal, (std::vector<std::string>{"top none", "closed ScreenA"}));
    EXPECT_EQ(Failures(), 0);
}

} // namespace
