// The behaviour base: deferred actions, the trigger broadcast, the component caches, and the
// canvas-group visibility and cross-fade.
#include "GuiFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "gui/BaseGameObject.h"
#include "gui/UICanvasGroupBase.h"

#include <functional>

namespace {

// Opens the base's protected members to the tests and notes the marks it hears.
class Marked : public Quarvin::UI::UICanvasGroupBase {
    ENGINE_TYPE(Marked, Quarvin::UI::UICanvasGroupBase)
public:
    Marked() = default;
    std::vector<TriggerMark> heard;
    using BaseGameObject::Call;
    using BaseGameObject::OnEndOfFrame;
    using BaseGameObject::OnFixedUpdate;
    using BaseGameObject::OnNextFrame;
    using BaseGameObject::Trigger;
    using BaseGameObject::WaitForFrames;
    using BaseGameObject::WaitingForInitialize;
    // Sets the alpha that stands for hidden, so that tests can tell it apart from a full 0.
    void HideAlpha(float value) { m_HideAlpha = value; }

protected:
    void OnTriggerMark(TriggerMark mark) override { heard.push_back(mark); }
};

ENGINE_REGISTER(Marked);

class BehaviourBase : public TestSupport::FrameworkTest {
protected:
    // Quarter-second frames make the steps easy to follow: a fade at speed 1 moves the alpha by
    // 0.25 a frame.
    BehaviourBase() { runtime.FrameDuration(0.25); }
    Marked& Make(const std::string& name = "Marked") {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // The object stays inactive until its components are in place and the canvas group is
        // assigned, so the behaviour wakes up with its field already set.
        object->SetActive(false);
        object->AddComponent<Engine::RectTransform>();
        auto* group = object->AddComponent<Engine::CanvasGroup>();
        auto* marked = object->AddComponent<Marked>();
        GuiTests::SetField(*marked, "m_CanvasGroup", Engine::Ref<Engine::CanvasGroup>(group));
        object->SetActive(true);
        return *marked;
    }
    float Alpha(Marked& m) const { return m.CanvasGroup()->alpha(); }
};

// When a deferred action runs: the frame, counted from the call (0: inside it).
struct DeferredCase {
    std::string name;
    // Starts the action under test and hands back its handle, which lets one test body cover every
    // way of deferring.
    std::function<Engine::RoutineHandle(Marked&, std::function<void()>)> start;
    int frame;
};

class Deferred : public BehaviourBase, public ::testing::WithParamInterface<DeferredCase> {};

TEST_P(Deferred, RunsOnItsFrameOnAnActiveObjectAndAtOnceOnAnInactiveOne) {
    Marked& active = Make();
    // -1 means the action has not run. 0 is a real result: it ran inside the call, before any
    // frame.
    int ranAt = -1, frame = 0;
    GetParam().start(active, [&] { ranAt = frame; });
    // The limit of 10 ends the loop if the action never comes, and the check below then fails on
    // -1.
    while (ranAt < 0 && frame < 10) {
        // Counted up before the step, so an action that runs during the first step notes 1.
        ++frame;
        runtime.Step();
    }
    EXPECT_EQ(ranAt, GetParam().frame);

    // An inactive object can't carry a routine, so the action runs inside the call and the handle
    // returned has nothing left to run.
    Marked& inactive = Make("Inactive");
    inactive.gameObject().SetActive(false);
    bool ran = false;
    const Engine::RoutineHandle handle = GetParam().start(inactive, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(handle.IsRunning());
}

// Half a second is two quarter-second frames, yet the delayed call lands on the third.
// WaitForFrames(0) does not wait at all and runs within the call.
INSTANTIATE_TEST_SUITE_P(
    Actions, Deferred,
    ::testing::Values(
        DeferredCase{"CallAfterHalfASecond", [](Marked& m, auto a) { return m.Call(0.5f, a); }, 3},
        DeferredCase{"OnNextFrame", [](Marked& m, auto a) { return m.OnNextFrame(a); }, 1},
        DeferredCase{"OnEndOfFrame", [](Marked& m, auto a) { return m.OnEndOfFrame(a); }, 1},
        DeferredCase{"OnFixedUpdate", [](Marked& m, auto a) { return m.OnFixedUpdate(a); }, 1},
        DeferredCase{"NoFrames", [](Marked& m, auto a) { return m.WaitForFrames(0, a); }, 0},
        DeferredCase{"ThreeFrames", [](Marked& m, auto a) { return m.WaitForFrames(3, a); }, 3}),
    [](const auto& info) { return info.param.name; });

TEST_F(BehaviourBase, WaitingForInitializeRunsForALiveObjectAndNeverForNull) {
    Marked& m = Make();
    int ran = 0;
    m.WaitingForInitialize(&m.gameObject(), [&] { ++ran; });
    m.WaitingForInitialize(nullptr, [&] { ++ran; });
    // More frames than the live case should need, which gives a wrong call for null time to show
    // up.
    runtime.RunFrames(5);
    EXPECT_EQ(ran, 1);
}

TEST_F(BehaviourBase, TheBroadcastReachesEveryLiveObjectInCreationOrder) {
    Marked& first = Make();
    Marked& second = Make();
    Marked& gone = Make();
    Marked& third = Make();
    third.gameObject().SetActive(false); // inactive objects hear it too
    // Destroyed immediately, not at the end of the frame, so the broadcast meets an object that is
    // already gone and has to pass over it to reach the third.
    Engine::Object::DestroyImmediate(&gone.gameObject());
    second.Trigger(TriggerMark::EndBattle);
    EXPECT_EQ(first.heard, std::vector<TriggerMark>{TriggerMark::EndBattle});
    // The sender hears its own broadcast, once, like the others.
    EXPECT_EQ(second.heard, std::vector<TriggerMark>{TriggerMark::EndBattle});
    EXPECT_EQ(third.heard, std::vector<TriggerMark>{TriggerMark::EndBattle});
}

TEST_F(BehaviourBase, CachesFindTheirComponentAgainWhenItWasMissingOrDestroyed) {
    Marked& m = Make();
    // Asking while there is no animator must not store the failure, or the animator added next
    // would not be found. A destroyed one must not be handed out either, as the second lookup
    // shows.
    EXPECT_EQ(m.ThisAnimator(), nullptr);
    auto* animator = m.gameObject().AddComponent<Engine::Animator>();
    EXPECT_EQ(m.ThisAnimator(), animator);
    Engine::Object::DestroyImmediate(animator);
    EXPECT_EQ(m.ThisAnimator(), nullptr);
    EXPECT_EQ(m.ThisRectTransform(), &m.transform());
    EXPECT_EQ(m.ThisGameObject(), &m.gameObject());

    // The animator is added before the behaviour and the object is activated last, so the creation
    // hook has an animator to find.
    Engine::GameObject* object = Engine::GameObject::Create("Animated");
    object->SetActive(false);
    auto* quiet = object->AddComponent<Engine::Animator>();
    object->AddComponent<Marked>();
    object->SetActive(true);
    EXPECT_FALSE(quiet->logWarnings) << "the creation hook silences the object's animator";
}

struct VisibleCase {
    bool value, affectRaycasts, hideCompletely;
    float alpha;
    bool blocks;
};

class Visibility : public BehaviourBase, public ::testing::WithParamInterface<VisibleCase> {};

TEST_P(Visibility, SetsTheAlphaAndTheTapsAsAsked) {
    const VisibleCase& c = GetParam();
    Marked& m = Make();
    // A value other than 0 separates the two ways of hiding: an ordinary hide stops at 0.3, a
    // complete one goes to 0.
    m.HideAlpha(0.3f);
    // Taps start out allowed, so the row that leaves raycasts alone must still report true after
    // hiding.
    m.CanvasGroup()->blocksRaycasts(true);
    m.SetVisible(c.value, c.affectRaycasts, c.hideCompletely);
    EXPECT_FLOAT_EQ(Alpha(m), c.alpha);
    EXPECT_EQ(m.CanvasGroup()->blocksRaycasts(), c.blocks);
}

INSTANTIATE_TEST_SUITE_P(Cases, Visibility,
                         ::testing::Values(VisibleCase{false, true, false, 0.3f, false},
                                           VisibleCase{false, false, true, 0, true},
                                           VisibleCase{true, true, true, 1, true}));

// An alpha equal to the hidden one is not visible, and a full 1 is no longer in transition. In
// between, both are true. On an inactive object nothing is visible, even at alpha 1.
TEST_F(BehaviourBase, VisibleAndInTransitionAtTheirBoundaries) {
    Marked& m = Make();
    m.HideAlpha(0.3f);
    m.CanvasGroup()->alpha(0.3f);
    EXPECT_FALSE(m.Visible());
    m.CanvasGroup()->alpha(0.5f);
    EXPECT_TRUE(m.Visible() && m.InTransition());
    m.CanvasGroup()->alpha(1);
    EXPECT_FALSE(m.InTransition());
    m.gameObject().SetActive(false);
    EXPECT_FALSE(m.Visible());
}

TEST_F(BehaviourBase, ANewFadeStopsTheOldOneAndEveryOtherRoutineAndGoesOnFromThere) {
    Marked& m = Make();
    m.CanvasGroup()->alpha(0);
    int first = 0, second = 0, called = 0;
    m.CrossFadeAlpha(1, 1, 0, [&] { ++first; });
    // Due on the third frame, so it is still pending when the second fade starts after two. It
    // must then be dropped along with the first fade.
    m.Call(0.5f, [&] { ++called; });
    runtime.RunFrames(2);
    const float reached = Alpha(m);
    EXPECT_FLOAT_EQ(reached, 0.5f) << "a step in each frame after the call";
    // The new fade begins at 0.5, where the old one stood, and the call itself moves nothing. The
    // next frame takes off 0.25. The first fade's callback is never called.
    m.CrossFadeAlpha(0, 1, 0, [&] { ++second; });
    EXPECT_FLOAT_EQ(Alpha(m), reached);
    runtime.Step();
    EXPECT_FLOAT_EQ(Alpha(m), 0.25f) << "from where the first fade stood";
    runtime.RunFrames(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(called, 0) << "the pending call was stopped too";
}

TEST_F(BehaviourBase, AFadeWithinTheMarginSnapsOnTheNextFrameWithoutAStep) {
    Marked& m = Make();
    // Only 0.005 short of the target. The alpha is set to exactly 1, which is why the check below
    // uses plain equality, and the callback waits for the frame instead of running inside the
    // call.
    m.CanvasGroup()->alpha(0.995f);
    int done = 0;
    m.CrossFadeAlpha(1, 4, 0, [&] { ++done; });
    EXPECT_EQ(done, 0);
    runtime.Step();
    EXPECT_EQ(Alpha(m), 1);
    EXPECT_EQ(done, 1);
}

TEST_F(BehaviourBase, ALerpFadeClosesAShareOfTheGapEachFrame) {
    Marked& m = Make();
    m.CanvasGroup()->alpha(0);
    // The share is speed times frame time, 2 x 0.25 = 0.5. The gap of 1 shrinks to 0.5 and then to
    // 0.25, so the steps get smaller, unlike those of the default fade.
    m.CrossFadeAlpha(1, 2, 0, Quarvin::UI::UICanvasGroupBase::TransitionType::Lerp, nullptr);
    runtime.Step();
    EXPECT_FLOAT_EQ(Alpha(m), 0.5f) << "half the gap per quarter second at speed 2";
    runtime.Step();
    EXPECT_FLOAT_EQ(Alpha(m), 0.75f);
}

} // namespace
