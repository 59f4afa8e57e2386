// The toast messages through the stack, with a toast template built in the test: a column, a
// message template whose animator plays "show", "hide" and "quick_hide" clips that end with Kill,
// and the connection indicator.
#include "GuiFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Text.h"
#include "gui/Controllers/Elements/ConnectingIcon.h"
#include "gui/Controllers/Elements/ConnectionElement.h"
#include "gui/Controllers/Elements/MessageElement.h"
#include "gui/Controllers/ScreenMessage.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace GuiTests {

// Gives each copy of the message template the test's animator controller, which copies of a
// template do not carry (it is not content).
class MessageAnimation : public Engine::Behaviour {
    ENGINE_TYPE(MessageAnimation, Engine::Behaviour)
public:
    // Shared by every copy, because a copy of the template arrives without a controller. SetUp
    // fills it before any message can be made, and Awake hands it to the copy's animator.
    inline static std::shared_ptr<const Engine::AnimatorController> controller;
    // Points at the running fixture's list. It is null between tests, so the listener checks it at
    // each state change, not once in Awake.
    inline static std::vector<std::string>* played = nullptr;

protected:
    // Needs an Animator on the same object, which MessageTemplate adds before this component. The
    // pointer is used without a null check.
    void Awake() override {
        auto* animator = GetComponent<Engine::Animator>();
        animator->controller = controller;
        animator->AddStateEnteredListener([this](const Engine::AnimatorStateInfo& state) {
            // Only these three states are recorded, so entering "Idle" leaves no entry. The
            // object's name comes first, giving entries such as "Message(Clone) Show".
            for (const char* name : {"Show", "Hide", "QuickHide"})
                if (played && state.IsName(name)) played->push_back(gameObject().Name() + " " + name);
        });
    }
};
ENGINE_REGISTER(MessageAnimation);

} // namespace GuiTests

namespace {

using namespace GuiTests;
using Quarvin::Gui::Controllers::ScreenMessage;
using Quarvin::Gui::Controllers::Elements::ConnectingIcon;
using Quarvin::Gui::Controllers::Elements::ConnectionElement;
using Quarvin::Gui::Controllers::Elements::MessageElement;

// With kill set, the "Kill" event sits at the clip's own length, so it fires as the clip ends: at
// 0.5 s for "hide" and 0.2 s for "quick_hide".
std::shared_ptr<Engine::AnimationClip> Clip(const char* name, float length, bool kill) {
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    if (kill) clip->events.push_back({length, "Kill"});
    return clip;
}

// Only the two hiding clips carry Kill, so a message that has finished "show" stays in the column.
// The trigger names must match the ones the message code sets, and the state names must match the
// list in MessageAnimation.
std::shared_ptr<Engine::AnimatorController> MessageClips() {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->states = {{"Idle", nullptr, 1},
                 {"Show", Clip("show", 0.3f, false), 1},
                 {"Hide", Clip("hide", 0.5f, true), 1},
                 {"QuickHide", Clip("quick_hide", 0.2f, true), 1}};
    c->parameters = {{"show"}, {"hide"}, {"quick_hide"}};
    c->transitions = {{"", "QuickHide", "quick_hide"}, {"", "Hide", "hide"}, {"", "Show", "show"}};
    return c;
}

// Both the height of the template and the distance the column is expected to drop for each new
// message.
constexpr float MessageHeight = 100;

class Toasts : public GuiStack {
protected:
    // The statics are set before the base set-up, so a copy that wakes at any point after it finds
    // its controller. Quality level 2 leaves animation on; the tests of the lowest level switch to
    // 0 themselves.
    void SetUp() override {
        MessageAnimation::controller = MessageClips();
        MessageAnimation::played = &played;
        Engine::QualitySettings::SetQualityLevel(2);
        GuiStack::SetUp();
    }
    // The pointer goes first, so a state change during the base tear-down records nothing. The
    // time scale is global and would otherwise slow the tests that run afterwards.
    void TearDown() override {
        MessageAnimation::played = nullptr;
        Engine::Time::timeScale(1);
        GuiStack::TearDown();
    }
    // Builds the controller's template and fills its serialized fields by name, so a renamed field
    // in ScreenMessage must be renamed here too. The column's y of 440 is the rest position that
    // the glide tests compare against.
    void Author() override {
        auto& toasts = MakeTemplate<ScreenMessage>("ScreenMessage");
        Engine::GameObject* column = Engine::GameObject::Create("Messages", &toasts.transform());
        auto* columnRect = column->AddComponent<Engine::RectTransform>();
        columnRect->anchoredPosition({0, 440});
        SetField(toasts, "_layoutRoot", Engine::Ref<Engine::RectTransform>(columnRect));
        SetField(toasts, "_messageElemPrefab", Engine::Ref<Engine::GameObject>(MessageTemplate()));
        SetField(toasts, "_connectionElement", Engine::Ref<ConnectionElement>(Indicator(toasts.transform())));
        SetField(toasts, "_animationType", Quarvin::Gui::GuiController::AnimationType::CrossFade);
    }
    Engine::GameObject* MessageTemplate() {
        Engine::GameObject* message = Engine::GameObject::Create("Message");
        message->SetActive(false);
        message->AddComponent<Engine::RectTransform>()->sizeDelta({600, MessageHeight});
        auto* text = Engine::GameObject::Create("Text", &message->transform())->AddComponent<Engine::Text>();
        // A colour that Messages() reads as neither yellow nor white: green is 0.2 and blue 0.3.
        // An alert, which leaves the colour alone, therefore shows up without a suffix.
        text->color({0.1f, 0.2f, 0.3f, 1});
        auto* animator = message->AddComponent<Engine::Animator>();
        message->AddComponent<MessageAnimation>();
        auto* element = message->AddComponent<MessageElement>();
        SetField(*element, "_messageText", Engine::Ref<Engine::Text>(text));
        SetField(*element, "_animator", Engine::Ref<Engine::Animator>(animator));
        return message;
    }
    // Builds an icon with one wave and no wave delay, so its alpha can be worked out by hand. The
    // radio starts at 0.2 s and is full at 0.5 s; the wave takes 0.2 s in, 0.3 s of stay and 0.2 s
    // out, in a period of 1 s. The cases of IconTimes follow from these numbers.
    ConnectionElement* Indicator(Engine::Transform& parent) {
        Engine::GameObject* object = Engine::GameObject::Create("Connection", &parent);
        object->SetActive(false);
        auto* label = Engine::GameObject::Create("Label", &object->transform())->AddComponent<Engine::Text>();
        Engine::GameObject* iconObject = Engine::GameObject::Create("Icon", &object->transform());
        auto* icon = iconObject->AddComponent<ConnectingIcon>();
        auto* radio = Engine::GameObject::Create("Radio", &iconObject->transform())
                          ->AddComponent<Engine::CanvasGroup>();
        auto* wave =
            Engine::GameObject::Create("Wave", &iconObject->transform())->AddComponent<Engine::CanvasGroup>();
        SetField(*icon, "_radioIcon", Engine::Ref<Engine::CanvasGroup>(radio));
        SetField(*icon, "_waveIcons", std::vector<Engine::Ref<Engine::CanvasGroup>>{wave});
        SetField(*icon, "_radioDelay", 0.2f);
        SetField(*icon, "_radioFadeInTime", 0.3f);
        SetField(*icon, "_waveFadeTime", 0.2f);
        SetField(*icon, "_waveStayTime", 0.3f);
        SetField(*icon, "_waveFullPeriod", 1.0f);
        SetField(*icon, "_waveDelays", std::vector<float>{0.0f});
        auto* element = object->AddComponent<ConnectionElement>();
        SetField(*element, "_label", Engine::Ref<Engine::Text>(label));
        SetField(*element, "_connectingIcon", Engine::Ref<ConnectingIcon>(icon));
        return element;
    }

    // Call it only after a toast or a connection call has made the controller. The expectation
    // reports a missing one but does not stop the test, and the pointer is used right after.
    ScreenMessage& ToastController() {
        auto* toasts = gui().TryGet<ScreenMessage>();
        EXPECT_TRUE(toasts) << "the first toast made it";
        return *toasts;
    }
    Engine::RectTransform& Column() {
        return static_cast<Engine::RectTransform&>(*ToastController().transform().Find("Messages"));
    }
    // The texts of the messages in the column, oldest first, with the colour's initial.
    std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (Engine::Transform* child : Column().Children()) {
            // A destroyed message can still be listed among the children, so it is skipped here
            // and not counted as shown.
            if (child->gameObject().IsDestroyed()) continue;
            const auto* text = child->Find("Text")->gameObject().GetComponent<Engine::Text>();
            const Engine::Color c = text->color();
            // Yellow marks a warning and white a plain message; any other colour gets no suffix.
            // The yellow test allows a margin, while white asks for a blue of exactly 1.
            out.push_back(text->text() + (c.g > 0.9f && c.b < 0.1f ? " yellow" : c.b == 1 ? " white" : ""));
        }
        return out;
    }
    // The indicator of the shown copy, looked up afresh by name. The overload that takes a parent
    // builds the one in the template.
    Engine::GameObject& Indicator() { return ToastController().transform().Find("Connection")->gameObject(); }

    std::vector<std::string> played;
};

// Three kinds of toast must share a single persistent controller, and the connection call must
// reuse it too. The suffixes show that an alert keeps the template's colour while the other two
// set their own.
TEST_F(Toasts, TheStackMakesOneToastControllerAtTheFirstToastAndForwardsToIt) {
    EXPECT_EQ(gui().TryGet<ScreenMessage>(), nullptr);
    gui().ShowAlert("alert");
    gui().ShowMessage("message");
    gui().ShowWarning("warning");
    EXPECT_EQ(gui().GetStack(Quarvin::Gui::DisplayMode::Persistent).size(), 1u);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"alert", "message white", "warning yellow"}));
    gui().ShowConnection(true, "online?");
    EXPECT_EQ(Stack(), std::vector<std::string>{"ScreenMessage"});
    EXPECT_TRUE(Indicator().activeSelf());
}

TEST_F(Toasts, OverflowHidesTheOldestAndTheColumnGlidesBackInAQuarterSecondOfRealTime) {
    Engine::Time::timeScale(0.25f); // the glide and the message times are real time
    for (int i = 1; i <= 6; ++i) {
        // Before the first toast there is no controller to ask, so the rest position stands in.
        // Later rounds start from wherever the glide has brought the column after 0.1 s, and the
        // new message pushes it down by 100 from there.
        const float before = gui().TryGet<ScreenMessage>() ? Column().anchoredPosition().y : 440;
        gui().ShowAlert("m" + std::to_string(i));
        EXPECT_NEAR(Column().anchoredPosition().y, before - MessageHeight, 1e-3f) << "one message lower";
        Run(0.1);
    }
    const std::string show = "Message(Clone) Show";
    // The limit is five: the sixth alert triggers the quick hide of m1 before the sixth message
    // enters its own "Show".
    EXPECT_EQ(played,
              (std::vector<std::string>{show, show, show, show, show, "Message(Clone) QuickHide", show}))
        << "the sixth made the first hide quickly";
    // Together with the loop's last 0.1 s this makes 0.3 s since the sixth alert, past the quarter
    // second of the glide. At a time scale of 0.25 the same glide on game time would still be
    // under way.
    Run(0.2);
    EXPECT_EQ(Column().anchoredPosition(), (Engine::Vector2{0, 440}));

    Engine::Time::timeScale(1); // the clips play on game time
    // The quick hide lasts 0.2 s of game time and has had about 0.075 s of it so far (0.3 s at a
    // quarter speed). At full speed this run takes it past its Kill event.
    Run(0.25);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"m2", "m3", "m4", "m5", "m6"}))
        << "its clip ended with Kill";
    gui().ShowAlert("m7");
    Run(0.05);
    EXPECT_EQ(std::count(played.begin(), played.end(), "Message(Clone) QuickHide"), 2) << "m2, not m1 again";
    // The newest message, m7, needs 3 s of showing and 0.5 s of the "hide" clip. With the 0.05 s
    // above, 3.65 s have passed since it appeared.
    Run(3.6);
    EXPECT_EQ(Messages(), std::vector<std::string>{}) << "each hid after its 3 s and its clip";
}

TEST_F(Toasts, AtTheLowestQualityThereAreNoTriggersNoGlideAndMessagesGoAtOnce) {
    Engine::QualitySettings::SetQualityLevel(0);
    for (int i = 1; i <= 6; ++i)
        gui().ShowAlert("m" + std::to_string(i));
    // Read before any frame has run: at this level the column is not pushed down in the first
    // place, or is put back within the same call.
    EXPECT_EQ(Column().anchoredPosition(), (Engine::Vector2{0, 440}));
    runtime.Step();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"m2", "m3", "m4", "m5", "m6"}));
    EXPECT_TRUE(played.empty());
    // With the step above, about 2.92 s have passed, just short of the 3 s. The next 0.2 s crosses
    // it, and no "hide" clip is waited for.
    Run(2.9);
    EXPECT_EQ(Messages().size(), 5u);
    Run(0.2);
    EXPECT_TRUE(Messages().empty()) << "destroyed after 3 s";
}

struct OverflowCase {
    // How many messages are sent, and how many of them must remain: the smaller of the number sent
    // and five.
    int shown, kept;
};
class Overflow : public Toasts, public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(Overflow, TheColumnKeepsTheNewestFive) {
    Engine::QualitySettings::SetQualityLevel(0);
    for (int i = 0; i < GetParam().shown; ++i)
        gui().ShowMessage("m" + std::to_string(i));
    runtime.Step();
    const std::vector<std::string> messages = Messages();
    // An assertion that stops the test, because back() on an empty list is undefined. Numbering
    // starts at 0, so after 12 messages the newest is "m11 white".
    ASSERT_EQ(static_cast<int>(messages.size()), GetParam().kept);
    EXPECT_EQ(messages.back(), "m" + std::to_string(GetParam().shown - 1) + " white") << "the newest stays";
}

// One message, exactly the limit, one over it, and far over it, where seven old messages have to
// go before a single frame passes.
INSTANTIATE_TEST_SUITE_P(Counts, Overflow,
                         ::testing::Values(OverflowCase{1, 1}, OverflowCase{5, 5}, OverflowCase{6, 5},
                                           OverflowCase{12, 5}));

struct WarningCase {
    float delay;
    double shownAfter; // game seconds
};
class DelayedWarnings : public Toasts, public ::testing::WithParamInterface<WarningCase> {};

// Halving the time scale tells the two clocks apart: a delay of 2 takes 240 frames on game time,
// but 120 if it were counted in real time.
TEST_P(DelayedWarnings, WaitTheirDelayInGameTime) {
    gui().ShowAlert("first");
    Engine::Time::timeScale(0.5f);
    gui().ShowWarning("x", GetParam().delay);
    // Game seconds turned into frames of a sixtieth of a second at half speed: 2 / 0.5 * 60 = 240,
    // and 0.5 / 0.5 * 60 = 60.
    const int frames = static_cast<int>(GetParam().shownAfter / 0.5 * 60);
    // The warning must be missing two frames before its time and present one frame after. A delay
    // of zero or below skips this block, so the warning has to be there as soon as the call
    // returns.
    if (frames > 0) {
        runtime.RunFrames(frames - 2);
        EXPECT_EQ(Messages().size(), 1u);
        runtime.RunFrames(3);
    }
    EXPECT_EQ(Messages(), (std::vector<std::string>{"first", "x yellow"}));
}

INSTANTIATE_TEST_SUITE_P(Delays, DelayedWarnings,
                         ::testing::Values(WarningCase{-1, 0}, WarningCase{0, 0}, WarningCase{2, 2},
                                           WarningCase{0.5f, 0.5}));

// Two requests and one release leave one open, so the indicator stays. The label takes the text of
// the latest call, even when that call is a release.
TEST_F(Toasts, AConnectionShowsWhileRequestsOutnumberReleasesAndTheControllerComesBackVisible) {
    gui().ShowConnection(true, "a");
    gui().ShowConnection(true, "b");
    gui().ShowConnection(false, "c");
    Run(1);
    const auto* label = Indicator().transform().Find("Label")->gameObject().GetComponent<Engine::Text>();
    EXPECT_TRUE(Indicator().activeSelf());
    EXPECT_EQ(label->text(), "c");
    EXPECT_EQ(ToastController().CanvasGroup()->alpha(), 1);
    gui().ShowConnection(false, "d");
    Run(1);
    EXPECT_FALSE(Indicator().activeSelf());
    EXPECT_EQ(label->text(), "d");
    EXPECT_EQ(ToastController().CanvasGroup()->alpha(), 1);
    EXPECT_EQ(Stack(), std::vector<std::string>{"ScreenMessage"}) << "it stays on the stack";

    // The count must stop at zero. If this release took it to -1, the request below would bring it
    // to 0 and the indicator would stay hidden.
    gui().ShowConnection(false, "extra release");
    Run(1);
    gui().ShowConnection(true, "again");
    Run(1);
    EXPECT_TRUE(Indicator().activeSelf()) << "a release without a request does not block later ones";
}

// The connection calls come while the controller is busy: the first at 0.05 s, in the middle of
// the glide, the second at 0.55 s, while the warning still waits. The last run ends at 1.15 s,
// past the warning's delay of 1 s.
TEST_F(Toasts, AConnectionCallLosesNeitherADelayedWarningNorTheGlide) {
    gui().ShowWarning("later", 1);
    gui().ShowAlert("now");
    Run(0.05);
    gui().ShowConnection(true, "a");
    Run(0.5);
    EXPECT_EQ(Column().anchoredPosition(), (Engine::Vector2{0, 440})) << "the glide went on";
    gui().ShowConnection(false, "b");
    Run(0.6);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"now", "later yellow"}));
}

TEST_F(Toasts, ASlideOfNoTimePutsTheColumnAtRestAtOnce) {
    gui().ShowAlert("one");
    // Set on the live controller after its first toast, so "one" has started a normal glide and
    // "two" meets a duration of zero. The second check, 0.5 s later, makes sure that the earlier
    // glide does not move the column away again.
    SetField(ToastController(), "_slideUpDuration", 0.0f);
    gui().ShowAlert("two");
    EXPECT_EQ(Column().anchoredPosition(), (Engine::Vector2{0, 440}));
    Run(0.5);
    EXPECT_EQ(Column().anchoredPosition(), (Engine::Vector2{0, 440}));
}

struct IconCase {
    double at;
    float radio, wave;
};
class IconTimes : public Toasts, public ::testing::WithParamInterface<IconCase> {};

TEST_P(IconTimes, RadioFadesInThenTheWavePulses) {
    // Frames of 0.05 s let each sampled time fall on a frame boundary.
    runtime.FrameDuration(0.05);
    gui().ShowConnection(true, "a");
    auto& icon = Indicator().transform().Find("Icon")->gameObject();
    const auto* radio = icon.transform().Find("Radio")->gameObject().GetComponent<Engine::CanvasGroup>();
    const auto* wave = icon.transform().Find("Wave")->gameObject().GetComponent<Engine::CanvasGroup>();
    // The added 0.5 rounds to the nearest frame, since a division such as 0.15 / 0.05 can come out
    // just under 3 and would be cut to 2.
    runtime.RunFrames(static_cast<int>(GetParam().at / 0.05 + 0.5));
    EXPECT_NEAR(radio->alpha(), GetParam().radio, 1e-3f);
    EXPECT_NEAR(wave->alpha(), GetParam().wave, 1e-3f);
}

// The radio is halfway through its fade at 0.35 s and full at 0.5 s, when the wave starts. The
// wave is at half by 0.6 s, full from 0.7 to 1.0 s, at half again by 1.1 s and gone at 1.2 s. The
// next period begins at 1.5 s, so 1.6 s matches 0.6 s.
INSTANTIATE_TEST_SUITE_P(Times, IconTimes,
                         ::testing::Values(IconCase{0.15, 0, 0}, IconCase{0.35, 0.5f, 0}, IconCase{0.5, 1, 0},
                                           IconCase{0.6, 1, 0.5f}, IconCase{0.8, 1, 1},
                                           IconCase{1.1, 1, 0.5f}, IconCase{1.3, 1, 0},
                                           IconCase{1.6, 1, 0.5f}));

} // namespace
