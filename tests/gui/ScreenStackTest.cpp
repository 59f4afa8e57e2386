// The stack's rules: where a show puts its record and what it does to the others, the events and
// their order, the closes, the lookups and a show refused for bad content.
#include "GuiFixture.h"

#include "engine/assets/Enums.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "gui/Modal.h"

#include <algorithm>

namespace {

using namespace GuiTests;
using Quarvin::Gui::DisplayMode;
using Quarvin::Gui::GuiControllerBase;

// Long enough for a close cross-fade and the open one after it.
constexpr double Fades = 0.6;

// The values a caller gets before anything is shown: null for the top and the history, zero for
// the order and an empty name. GuiManager already refers to this same manager.
TEST_F(GuiStack, AnEmptyStackHasNoTopNoSortingNoWindowsAndNoHistory) {
    EXPECT_EQ(gui().GetStackLast(), nullptr);
    EXPECT_EQ(gui().GetCurrentMaxSortingOrder(), 0);
    EXPECT_FALSE(gui().HasOpenWindows());
    EXPECT_FALSE(gui().ModalWindowOpened());
    EXPECT_EQ(gui().LastOpenedGui(), "");
    EXPECT_EQ(gui().OpenedGui(), nullptr);
    EXPECT_EQ(gui().GuiManager.Value(), &gui());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Fade", "BackButtonListener"}))
        << "the start-up made the back-key listener under the canvas";
}

// The stack reads from bottom to top. A new screen goes under the panel, so the panel stays on top
// and the screen's show raises an "opened" without a "top".
TEST_F(GuiStack, AScreenGoesBelowThePersistentPanelAndReplacesTheScreenBefore) {
    auto* panel = gui().TryGetOrCreate<Panel>(DisplayMode::Persistent);
    auto* first = gui().Show<ScreenA>(DisplayMode::Screen);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenA", "Panel"}));
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Fade", "BackButtonListener", "ScreenA(Clone)", "Panel(Clone)"}));
    EXPECT_EQ(gui().GetStackLast(), panel);
    EXPECT_EQ(journal, (std::vector<std::string>{"top Panel", "opened Panel", "opened ScreenA"}))
        << "a screen under a panel changes no top";

    // Replacing a screen has two stages. Its record leaves the stack within the call, while its
    // object stays active for the fade; the "top" and "closed" events and the return to the pool
    // come when the fade ends.
    journal.clear();
    gui().Show<ScreenB>(DisplayMode::Screen);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenB", "Panel"})) << "the first screen left at once";
    EXPECT_EQ(journal, (std::vector<std::string>{"opened ScreenB"}));
    EXPECT_TRUE(first->gameObject().activeSelf()) << "it fades out";
    Run(Fades);
    EXPECT_EQ(journal, (std::vector<std::string>{"opened ScreenB", "top Panel", "closed ScreenA"}));
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(&first->transform().parent()->gameObject(), &guiPool->gameObject()) << "back in the pool";
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Fade", "BackButtonListener", "ScreenB(Clone)", "Panel(Clone)"}));
}

TEST_F(GuiStack, TwoPanelsTakeTheScreenBelowTheLowerOne) {
    gui().Show<Panel>(DisplayMode::Persistent);
    gui().Show<DerivedPanel>(DisplayMode::Persistent);
    gui().Show<ScreenA>(DisplayMode::Screen);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenA", "Panel", "DerivedPanel"}));
    // Index 2 is the first place after "Fade" and "BackButtonListener", so the screen also lies
    // below both panels in the drawing order, not just in the stack.
    EXPECT_EQ(Shown()[2], "ScreenA(Clone)");
}

// What a show in each mode does over [ScreenA (Screen), DialogA (DialogAddFront)].
struct ModeCase {
    // The mode in which DialogB is shown; the other fields are what that one show must lead to.
    DisplayMode mode;
    std::vector<std::string> stack;  // right after the show
    std::vector<std::string> hidden; // of ScreenA, DialogA
    std::vector<std::string> after;  // once the close animations are over
    // Whether a backdrop is there right after the show.
    bool backdrop;
    int topChanges; // once the closes are over
};

class ModeRules : public GuiStack, public ::testing::WithParamInterface<ModeCase> {};

// Each mode is tried with the same class, DialogB, so the differences come from the mode and not
// from the kind of window.
TEST_P(ModeRules, HideCloseBackdropAndPlace) {
    const ModeCase& c = GetParam();
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    auto* dialog = gui().Show<DialogA>(DisplayMode::DialogAddFront);
    // Lets the opening animations finish; clearing the journal afterwards leaves only the events
    // of the third show to be counted.
    Run(Fades);
    journal.clear();
    gui().Show<DialogB>(c.mode);
    EXPECT_EQ(Stack(), c.stack);
    std::vector<std::string> hidden;
    if (screen->IsHidden()) hidden.push_back("ScreenA");
    if (dialog->IsHidden()) hidden.push_back("DialogA");
    EXPECT_EQ(hidden, c.hidden);
    EXPECT_EQ(Backdrop() != nullptr, c.backdrop);
    Run(Fades);
    EXPECT_EQ(Stack(), c.after);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& e) { return e.starts_with("top"); }),
              c.topChanges)
        << "the show's, and one for each close as it ends";
}

// Persistent and Dialog leave the others alone, DialogAddFront hides the dialog below, and
// DialogHideScreen hides the screen as well. Screen removes ScreenA but leaves DialogA, and
// DialogB still lands on top, as there is no persistent panel to go under. With DialogCloseOthers,
// DialogA is off the stack yet reads as hidden. The two modes that close something count two top
// changes: one for the show and one when the close ends.
INSTANTIATE_TEST_SUITE_P(
    AllSix, ModeRules,
    ::testing::Values(ModeCase{DisplayMode::Persistent,
                               {"ScreenA", "DialogA", "DialogB"},
                               {},
                               {"ScreenA", "DialogA", "DialogB"},
                               true,
                               1},
                      ModeCase{
                          DisplayMode::Screen, {"DialogA", "DialogB"}, {}, {"DialogA", "DialogB"}, true, 2},
                      ModeCase{DisplayMode::DialogAddFront,
                               {"ScreenA", "DialogA", "DialogB"},
                               {"DialogA"},
                               {"ScreenA", "DialogA", "DialogB"},
                               true,
                               1},
                      ModeCase{DisplayMode::DialogCloseOthers,
                               {"ScreenA", "DialogB"},
                               {"DialogA"},
                               {"ScreenA", "DialogB"},
                               true,
                               2},
                      ModeCase{DisplayMode::DialogHideScreen,
                               {"ScreenA", "DialogA", "DialogB"},
                               {"ScreenA", "DialogA"},
                               {"ScreenA", "DialogA", "DialogB"},
                               true,
                               1},
                      ModeCase{DisplayMode::Dialog,
                               {"ScreenA", "DialogA", "DialogB"},
                               {},
                               {"ScreenA", "DialogA", "DialogB"},
                               true,
                               1}),
    [](const auto& info) { return std::string(Engine::Enums::Name(info.param.mode)); });

// Hiding is undone in steps: closing the upper dialog brings back the one beneath, and the screen
// returns when no dialog is left.
TEST_F(GuiStack, ClosingADialogThatHidTheScreenShowsTheLowerDialogThenTheScreen) {
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    auto* lower = gui().Show<DialogA>(DisplayMode::DialogAddFront);
    auto* upper = gui().Show<DialogB>(DisplayMode::DialogHideScreen);
    Run(Fades);
    // Stops the test if either is still visible, since the checks below would then say nothing
    // about coming back.
    ASSERT_TRUE(screen->IsHidden() && lower->IsHidden());
    EXPECT_EQ(screen->ThisRectTransform()->anchoredPosition(), Engine::Vector2(5000, 0))
        << "a screen moves away";
    EXPECT_FALSE(lower->GetComponent<Engine::Canvas>()->enabled()) << "a dialog switches its canvas off";

    upper->Close();
    Run(Fades);
    EXPECT_FALSE(lower->IsHidden());
    EXPECT_TRUE(lower->GetComponent<Engine::Canvas>()->enabled());
    EXPECT_FLOAT_EQ(lower->CanvasGroup()->alpha(), 1) << "shown again with its open animation";
    EXPECT_TRUE(screen->IsHidden()) << "the screen waits for the last dialog";
    ASSERT_NE(Backdrop(), nullptr);

    lower->Close();
    Run(Fades);
    EXPECT_FALSE(screen->IsHidden());
    EXPECT_EQ(screen->ThisRectTransform()->anchoredPosition(), Engine::Vector2(0));
    EXPECT_EQ(Backdrop(), nullptr) << "no dialog left, no backdrop";
    // One hide and one return, although two dialogs closed: the first close must not show the
    // screen even for a moment.
    EXPECT_EQ(screen->hides, (std::vector<bool>{true, false}));
}

// The gap of two leaves a free order for the backdrop under the top dialog. With orders 2 and 4 it
// sits at 1, then moves to 3, and drops back to 1 when the upper dialog has closed.
TEST_F(GuiStack, DialogsSortTwoApartAndTheBackdropSitsJustBelowTheTopOne) {
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    auto* first = gui().Show<DialogA>(DisplayMode::DialogAddFront);
    EXPECT_EQ(screen->GetComponent<Engine::Canvas>(), nullptr) << "a screen draws in the static canvas";
    EXPECT_EQ(first->SortingOrder(), 2);
    EXPECT_EQ(first->GetComponent<Engine::Canvas>()->sortingOrder(), StaticOrder() + 2);
    EXPECT_TRUE(first->GetComponent<Engine::Canvas>()->overrideSorting());
    EXPECT_EQ(first->GetComponent<Engine::Canvas>()->additionalShaderChannels(), 7);
    EXPECT_NE(first->GetComponent<Engine::GraphicRaycaster>(), nullptr);
    ASSERT_NE(Backdrop(), nullptr);
    // The backdrop must also be the sibling directly before the dialog, so the hierarchy agrees
    // with the sorting orders.
    EXPECT_EQ(Backdrop()->transform().GetSiblingIndex() + 1, first->transform().GetSiblingIndex());
    EXPECT_EQ(Backdrop()->GetComponent<Engine::Canvas>()->sortingOrder(), StaticOrder() + 1);

    auto* second = gui().Show<DialogB>(DisplayMode::Dialog);
    EXPECT_EQ(second->SortingOrder(), 4);
    EXPECT_EQ(second->GetComponent<Engine::Canvas>()->sortingOrder(), StaticOrder() + 4);
    EXPECT_EQ(Backdrop()->transform().GetSiblingIndex() + 1, second->transform().GetSiblingIndex());
    EXPECT_EQ(Backdrop()->GetComponent<Engine::Canvas>()->sortingOrder(), StaticOrder() + 3);
    EXPECT_FALSE(first->IsHidden());

    second->Close();
    Run(Fades);
    EXPECT_EQ(Backdrop()->transform().GetSiblingIndex() + 1, first->transform().GetSiblingIndex());
    EXPECT_EQ(Backdrop()->GetComponent<Engine::Canvas>()->sortingOrder(), StaticOrder() + 1);
    // Kept because Backdrop() gives null once the last dialog has closed, while the object itself
    // lives on in the pool.
    Engine::GameObject* backdrop = Backdrop();
    first->Close();
    Run(Fades);
    EXPECT_EQ(Backdrop(), nullptr);
    EXPECT_FALSE(backdrop->activeSelf()) << "despawned into the pool";
    EXPECT_TRUE(guiPool->transform().IsChildOf(*backdrop->transform().parent()));
}

// The third dialog gets order 6, after 2 and 4, because the others are still counted when it is
// set up. Its canvas is then brought down to 2 above the static one, so SortingOrder() and the
// canvas differ here.
TEST_F(GuiStack, ALoneDialogAfterClosingTheOthersSitsJustAboveTheStaticCanvas) {
    gui().Show<DialogA>(DisplayMode::DialogAddFront);
    gui().Show<DialogB>(DisplayMode::Dialog);
    auto* lone = gui().Show<DialogC>(DisplayMode::DialogCloseOthers);
    EXPECT_EQ(lone->SortingOrder(), 6);
    EXPECT_EQ(lone->GetComponent<Engine::Canvas>()->sortingOrder(), StaticOrder() + 2);
    EXPECT_EQ(Backdrop()->GetComponent<Engine::Canvas>()->sortingOrder(), StaticOrder() + 1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DialogC"}));

    // The show that takes a type skips that last adjustment. DialogA gets 8, two above the 6 of
    // the lone dialog, and its canvas keeps it.
    auto* plain = static_cast<DialogA*>(gui().Show(DialogA::StaticType(), DisplayMode::DialogCloseOthers));
    EXPECT_EQ(plain->GetComponent<Engine::Canvas>()->sortingOrder(), StaticOrder() + 8)
        << "the core show keeps the order Setup gave";
}

// The same tap is made twice, with only the modal flag changed between. The run after the first
// gives a wrongly started close the time to show itself.
TEST_F(GuiStack, ATapOnTheBackdropClosesTheDialogUnderItUnlessItIsModal) {
    auto* dialog = gui().Show<DialogA>(DisplayMode::DialogAddFront);
    Run(Fades);
    dialog->IsModal(true);
    Backdrop()->GetComponent<Engine::Button>()->Press();
    Run(Fades);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DialogA"}));
    dialog->IsModal(false);
    Backdrop()->GetComponent<Engine::Button>()->Press();
    // The record goes during the press itself; the object follows when its fade is over.
    EXPECT_EQ(Stack(), std::vector<std::string>{});
    EXPECT_TRUE(dialog->gameObject().activeSelf()) << "closed with its animation";
    Run(Fades);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(GuiStack, ABackdropWithoutARecordedDialogIgnoresTheTap) {
    gui().Show<DialogA>(DisplayMode::DialogAddFront);
    Quarvin::Gui::Modal& modal = *Backdrop()->GetComponent<Quarvin::Gui::Modal>();
    // Takes the dialog away from the backdrop while both are still displayed. The click must then
    // do nothing: no close, and no failure from the null.
    modal.Init(&gui(), nullptr);
    modal.OnClicked();
    Run(Fades);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DialogA"}));
    EXPECT_EQ(Failures(), 0);
}

// The match is by exact class: Panel is kept, but DerivedPanel is closed even though it is a
// Panel. Naming ScreenB, which is not shown, changes nothing.
TEST_F(GuiStack, CloseAllExceptKeepsExactClassesReportsAtOnceAndDropsTheBackdrop) {
    gui().Show<Panel>(DisplayMode::Persistent);
    gui().Show<DerivedPanel>(DisplayMode::Persistent);
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    gui().Show<DialogA>(DisplayMode::DialogAddFront);
    journal.clear();
    gui().CloseAllExcept({&ScreenB::StaticType(), &Panel::StaticType()});
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Panel"}));
    // Three closes but a single top change at the end, all inside the call. An ordinary Close
    // reports when its animation ends, so the later check of the size guards against reporting
    // twice.
    EXPECT_EQ(journal, (std::vector<std::string>{"closed ScreenA", "closed DerivedPanel", "closed DialogA",
                                                 "top Panel"}))
        << "bottom to top";
    EXPECT_EQ(Backdrop(), nullptr);
    EXPECT_TRUE(screen->gameObject().activeSelf()) << "still fading out";
    Run(Fades);
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(journal.size(), 4u) << "the closes raise nothing more when they end";
}

// The backdrop follows the list as the controllers do: naming its class keeps it, even though
// DialogA, which is not named, is closed.
TEST_F(GuiStack, CloseAllExceptTheModalClassKeepsTheBackdrop) {
    gui().Show<DialogA>(DisplayMode::DialogAddFront);
    gui().CloseAllExcept({&Quarvin::Gui::Modal::StaticType()});
    EXPECT_NE(Backdrop(), nullptr);
}

TEST_F(GuiStack, ImmediatelyCloseAllExceptEndsEveryCloseInsideTheCall) {
    auto* panel = gui().Show<Panel>(DisplayMode::Persistent);
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    // No frames are run before the checks, so the screen must be switched off and disposed of by
    // the time the call returns.
    gui().ImmediatelyCloseAllExcept({&Panel::StaticType()});
    EXPECT_FALSE(screen->gameObject().activeSelf());
    EXPECT_EQ(screen->disposes, 1);
    // The call also changes the controllers it spares: the panel skips its fade when it is closed
    // later.
    panel->Close();
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "the kept one closes at once from now on";
}

// Unlike CloseAllExcept, this raises no event, neither in the call nor when the fades end. Code
// that follows the stack through its events does not hear of it.
TEST_F(GuiStack, CloseAllEmptiesTheStackAtOnceSilentlyAndDespawnsAsTheFadesEnd) {
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    auto* dialog = gui().Show<DialogA>(DisplayMode::DialogHideScreen);
    journal.clear();
    gui().CloseAll();
    EXPECT_EQ(Stack(), std::vector<std::string>{});
    EXPECT_EQ(Backdrop(), nullptr);
    EXPECT_TRUE(screen->gameObject().activeSelf() && dialog->gameObject().activeSelf());
    Run(Fades);
    EXPECT_FALSE(screen->gameObject().activeSelf() || dialog->gameObject().activeSelf());
    EXPECT_EQ(journal, std::vector<std::string>{});
}

TEST_F(GuiStack, CloseAllWithAPredicateKeepsTheOthersInOrder) {
    gui().Show<Panel>(DisplayMode::Persistent);
    gui().Show<ScreenA>(DisplayMode::Screen);
    gui().Show<DialogA>(DisplayMode::Dialog);
    // The predicate answers true for the controllers to close, the reverse of the lists given to
    // CloseAllExcept.
    gui().CloseAll([](GuiControllerBase* c) { return c->GetType().shortName == "ScreenA"; });
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Panel", "DialogA"}));
    EXPECT_EQ(Backdrop(), nullptr) << "the backdrop goes even though a dialog stays";
}

TEST_F(GuiStack, CloseOfAClassAndOfEveryDialog) {
    gui().Show<ScreenA>(DisplayMode::Screen);
    gui().Show<DialogA>(DisplayMode::DialogAddFront);
    gui().Show<DialogB>(DisplayMode::Dialog);
    // Closing by class takes in derived classes, so the common base Probe empties the stack. No
    // frames run before the next shows, so they happen while the first three windows are still
    // closing.
    gui().Close<Probe>();
    EXPECT_EQ(Stack(), std::vector<std::string>{}) << "every controller that is a Probe";
    gui().Show<ScreenA>(DisplayMode::Screen);
    gui().Show<DialogA>(DisplayMode::DialogAddFront);
    gui().Show<DialogB>(DisplayMode::Dialog);
    gui().CloseAllDialogs();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenA"}));
}

// The second call arrives when the record is already off the stack but the object is still fading.
// A repeated close must not raise the events again or return the copy to the pool twice.
TEST_F(GuiStack, ASecondCloseDuringTheCloseAnimationOnlyWarns) {
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    screen->Close();
    journal.clear();
    screen->Close();
    Run(Fades);
    EXPECT_EQ(journal, (std::vector<std::string>{"top none", "closed ScreenA"}));
    EXPECT_EQ(screen->disposes, 1) << "despawned once";
    EXPECT_EQ(Failures(), 0);
}

// Lookups accept a base class or an interface as well as the exact class, in contrast to the exact
// match of CloseAllExcept.
TEST_F(GuiStack, LookupsByClassDerivedClassAndInterface) {
    auto* panel = gui().Show<DerivedPanel>(DisplayMode::Persistent);
    auto* dialog = gui().Show<DialogB>(DisplayMode::Dialog);
    EXPECT_EQ(gui().TryGet<Panel>(), panel) << "a derived class is a Panel";
    EXPECT_EQ(gui().TryGet(IMarked::StaticType()), dialog);
    EXPECT_EQ(gui().TryGet<ScreenA>(), nullptr);
    EXPECT_EQ(gui().GetAll<Probe>().size(), 2u);
    EXPECT_EQ(gui().GetAll<IMarked>(), std::vector<IMarked*>{dialog});
    EXPECT_EQ(gui().GetStackLast(DisplayMode::Persistent), panel);
    EXPECT_EQ(gui().GetStack(DisplayMode::Dialog), std::vector<GuiControllerBase*>{dialog});
    EXPECT_TRUE(gui().HasOpenWindows());
    EXPECT_TRUE(gui().ModalWindowOpened());
    // The dialog has order 2 although a panel was shown before it, so the panel does not use up a
    // sorting order.
    EXPECT_EQ(gui().GetCurrentMaxSortingOrder(), 2);
}

// The second call finds the panel, returns the same pointer and skips its callback. Code that has
// to run on each call does not belong in the init.
TEST_F(GuiStack, TryGetOrCreateShowsOnlyWhenMissingAndRunsTheInitOnlyThen) {
    int inits = 0;
    auto* panel = gui().TryGetOrCreate<Panel>(DisplayMode::Persistent, [&](Panel*) { ++inits; });
    EXPECT_EQ(gui().TryGetOrCreate<Panel>(DisplayMode::Persistent, [&](Panel*) { ++inits; }), panel);
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Panel"}));
}

TEST_F(GuiStack, TheInitMethodRunsOnTheStackBeforeAnyListenerHears) {
    std::vector<std::string> seen;
    // The init runs between two events: the "top" entry is already in the journal and the "opened"
    // entry comes after it. What the init sets is therefore ready for those who listen for the
    // opening, but not for the change of top.
    gui().Show<DialogA>(DisplayMode::DialogAddFront, [&](DialogA* d) {
        seen.push_back(gui().GetStackLast() == d ? "on the stack" : "not yet");
        seen.push_back(journal.back());
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"on the stack", "top DialogA"}));
    EXPECT_EQ(journal.back(), "opened DialogA");
}

TEST_F(GuiStack, WaitingForAControllerDeliversItNowOrOnTheFirstFrameItIsThere) {
    std::vector<std::string> got;
    // The last argument asks to wait. The callback stays pending over frames without a match and
    // runs on the first frame that finds the controller, not inside the Show.
    gui().TryGet<ScreenA>([&](ScreenA*) { got.push_back("A"); }, true);
    runtime.RunFrames(3);
    EXPECT_TRUE(got.empty());
    gui().Show<ScreenA>(DisplayMode::Screen);
    EXPECT_TRUE(got.empty()) << "found by the next frame's look";
    runtime.Step();
    EXPECT_EQ(got, std::vector<std::string>{"A"});
    // With the screen already there, the callback runs before TryGet returns, and no frame is
    // needed.
    gui().TryGet<ScreenA>([&](ScreenA*) { got.push_back("now"); }, true);
    EXPECT_EQ(got, (std::vector<std::string>{"A", "now"}));
    gui().TryGet<ScreenB>([&](ScreenB*) { got.push_back("B"); }, false);
    runtime.Step();
    EXPECT_EQ(got.size(), 2u) << "without waiting nothing comes later";
}

TEST_F(GuiStack, OpenedGuiKeepsTheTenNewestNames) {
    const std::vector<std::string> names{"ScreenA", "ScreenB"};
    // Even rounds show ScreenA and odd ones ScreenB. The list has the newest name first, so of the
    // rounds 0 to 11 it keeps 11 down to 2: ScreenB in front and ScreenA, from round 2, at the
    // back.
    for (int i = 0; i < 12; ++i)
        i % 2 ? gui().ShowGeneric(ScreenB::StaticType(), DisplayMode::Screen, nullptr)
              : gui().ShowGeneric(ScreenA::StaticType(), DisplayMode::Screen, nullptr);
    ASSERT_NE(gui().OpenedGui(), nullptr);
    EXPECT_EQ(gui().OpenedGui()->size(), 10u);
    EXPECT_EQ(gui().LastOpenedGui(), "ScreenB");
    EXPECT_EQ(gui().OpenedGui()->back(), "ScreenA") << "the third show";
    // The show that takes just a type and a mode leaves the history as it was; the generic one in
    // the loop adds to it.
    gui().Show(DialogA::StaticType(), DisplayMode::Dialog);
    EXPECT_EQ(gui().LastOpenedGui(), "ScreenB") << "the core show is not recorded";
}

// ---------------------------------------------------------------- bad content

TEST_F(GuiStack, AClassWithoutATemplateIsNotShownAndNothingChanges) {
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    journal.clear();
    EXPECT_EQ(gui().Show<Unpooled>(DisplayMode::Screen), nullptr);
    // This mode would hide ScreenA if it succeeded. The screen staying visible shows that the
    // template is looked for before any other window is touched.
    EXPECT_EQ(gui().Show<Unpooled>(DisplayMode::DialogHideScreen), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"No such gui in GuiPool: GuiTests.Unpooled",
                                        "No such gui in GuiPool: GuiTests.Unpooled"}));
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenA"}));
    EXPECT_FALSE(screen->IsHidden());
    EXPECT_EQ(journal, std::vector<std::string>{});
}

TEST_F(GuiStack, ATemplateHoldingAnotherClassIsRefusedNamingBoth) {
    // The template is found by name, so the class it really holds is checked afterwards. Without
    // that check the caller would get a ScreenA through a pointer to Impostor.
    EXPECT_EQ(gui().Show<Impostor>(DisplayMode::Screen), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{
                  "The GuiPool template Impostor holds GuiTests.ScreenA, not GuiTests.Impostor"});
    EXPECT_EQ(Stack(), std::vector<std::string>{});
}

class WithoutBackdrop : public GuiStack {
    // Removed immediately, not at the end of the frame, so the template is already gone when the
    // set-up goes on.
    void Author() override { Engine::Object::DestroyImmediate(&Template("Modal")); }
};

// A missing backdrop is reported once as an error but does not stop the dialog: it is recorded,
// announced and closed as usual.
TEST_F(WithoutBackdrop, DialogsShowWithoutOneAndTheStackStaysWhole) {
    auto* dialog = gui().Show<DialogA>(DisplayMode::DialogCloseOthers);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"DialogA"}));
    EXPECT_EQ(journal.back(), "opened DialogA");
    EXPECT_EQ(Backdrop(), nullptr);
    EXPECT_EQ(Errors("No such gui in GuiPool: Quarvin.Gui.Modal"), 1);
    dialog->Close();
    Run(Fades);
    EXPECT_EQ(Stack(), std::vector<std::string>{});
}

// ---------------------------------------------------------------- nested calls

TEST_F(GuiStack, ShowsAndClosesFromInsideAListenerKeepTheStackWhole) {
    // Each event starts the next step from inside the notification. ScreenA opens and shows
    // DialogA, whose opening closes it at once; when that close ends, ScreenB is shown and
    // replaces ScreenA. Held in a variable so that the same action can be removed later.
    Quarvin::Utils::Action<GuiControllerBase*, bool> reaction = [this](GuiControllerBase* c, bool opened) {
        if (opened && c->GetType().shortName == "ScreenA") gui().Show<DialogA>(DisplayMode::DialogAddFront);
        if (opened && c->GetType().shortName == "DialogA") gui().Close(c);
        if (!opened && c->GetType().shortName == "DialogA") gui().Show<ScreenB>(DisplayMode::Screen);
    };
    gui().OnGuiStackChanged() += reaction;
    gui().Show<ScreenA>(DisplayMode::Screen);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenA"})) << "the dialog shown and closing again";
    Run(Fades);
    // Removed after the chain has run its course. The second run lets ScreenA finish the fade that
    // began when ScreenB replaced it.
    gui().OnGuiStackChanged() -= reaction;
    Run(Fades);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenB"}));
    EXPECT_EQ(Backdrop(), nullptr);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Fade", "BackButtonListener", "ScreenB(Clone)"}));
    EXPECT_EQ(Failures(), 0);
}

TEST_F(GuiStack, ShowingAClassAgainWhileItsCopyClosesTakesAnotherCopy) {
    auto* first = gui().Show<ScreenA>(DisplayMode::Screen);
    // The first copy is closed partway through its opening fade, so two animations of the same
    // class overlap below.
    Run(0.1);
    first->Close();
    auto* second = gui().Show<ScreenA>(DisplayMode::Screen);
    // A closing copy is not back in the pool yet and must not be handed out again; otherwise the
    // end of its fade would switch off the window just shown.
    EXPECT_NE(first, second);
    Run(Fades);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ScreenA"}));
    EXPECT_EQ(gui().TryGet<ScreenA>(), second);
    EXPECT_TRUE(second->gameObject().activeSelf());
    // The end of the first copy's close must not reach the second one, which is fully visible by
    // now.
    EXPECT_FLOAT_EQ(second->CanvasGroup()->alpha(), 1);
    EXPECT_FALSE(first->gameObject().activeSelf());
}

// Being hidden switches a dialog's canvas off, and CloseAll puts it in the pool in that state. The
// next show has to clear both the flag and the canvas.
TEST_F(GuiStack, ADialogClosedWhileHiddenComesBackVisible) {
    auto* lower = gui().Show<DialogA>(DisplayMode::DialogAddFront);
    gui().Show<DialogB>(DisplayMode::DialogAddFront);
    ASSERT_TRUE(lower->IsHidden());
    gui().CloseAll();
    Run(Fades);
    auto* again = gui().Show<DialogA>(DisplayMode::DialogAddFront);
    Run(Fades);
    // Makes sure that the hidden copy itself was reused; a fresh one would pass the checks below
    // without proving anything.
    EXPECT_EQ(again, lower) << "the pooled copy";
    EXPECT_FALSE(again->IsHidden());
    EXPECT_TRUE(again->GetComponent<Engine::Canvas>()->enabled());
}

TEST_F(GuiStack, APooledDialogAndBackdropFillTheCanvasAgainOnTheirNextShow) {
    // Puts both the dialog and its backdrop through the pool once, so the second show works with
    // used copies.
    gui().Show<DialogA>(DisplayMode::DialogAddFront)->Close();
    Run(Fades);
    auto* dialog = gui().Show<DialogA>(DisplayMode::DialogAddFront);
    const Engine::Rect full = canvas->CanvasRect();
    // Both are compared with the full canvas, because each goes through the pool and needs its
    // stretch restored on its own.
    for (Engine::GameObject* shown : {&dialog->gameObject(), Backdrop()}) {
        const Engine::Rect rect = static_cast<Engine::RectTransform&>(shown->transform()).rect();
        EXPECT_EQ(rect.width, full.width) << shown->Name() << " was fitted to the screen while parked";
        EXPECT_EQ(rect.height, full.height) << shown->Name();
    }
}

TEST_F(GuiStack, EveryShowOfAPreloadedCopyRunsInitOnce) {
    auto* screen = gui().Show<ScreenA>(DisplayMode::Screen);
    // Creating the copy for the pool enables it once before any show. That enable must not count
    // as an init, or this would read 2.
    EXPECT_EQ(screen->inits, 1) << "the preload was the copy's first enable";
    screen->Close();
    Run(Fades);
    gui().Show<ScreenA>(DisplayMode::Screen);
    // The same copy comes back from the pool, and its counter goes up by exactly one for the
    // second show.
    EXPECT_EQ(screen->inits, 2);
}

} // namespace
