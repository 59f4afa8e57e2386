// The screen blink and the flying coin. A blink shows its colour at once and fades it out over
// fadeGoldTime whatever the colour, ignores every blink while it fades and refuses an unknown
// colour only when idle. A coin's tweens are brought to their end by every end of gameplay and
// stopped where they stand when the coin is disabled. Both systems run in the game scene.
#include "ScreensFixture.h"

#include "engine/core/Exceptions.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/CCoin.h"
#include "ui/SCoin.h"
#include "ui/SScreenBlink.h"

namespace {

using Engine::Color;
using Quarvin::Ostrand::Components::EScreenBlink;
using Quarvin::Ostrand::Components::СScreenBlink;
using Quarvin::Ostrand::Systems::SScreenBlink;
using Quarvin::Pavrel::Components::CCoin;

// The three opacities differ, so a fade that started from a fixed alpha instead of the colour's
// own would show.
const Color Gold{1.0f, 0.8f, 0.1f, 0.9f}, Green{0.1f, 1.0f, 0.2f, 0.6f}, Red{1.0f, 0.1f, 0.1f, 0.75f};
// Matches none of the blink colours, so an image still holding it was never written to.
const Color Untouched{0.3f, 0.3f, 0.3f, 0.0f};

// A blink on a bare runtime: the game is not booted, and the system is handed its component
// directly by each call.
class Blinks : public ::testing::Test {
protected:
    Blinks() {
        // Frames of 0.05 s make half a second ten frames, fine enough to catch a fade midway.
        runtime.FrameDuration(0.05);
        Engine::GameObject* screen = Engine::GameObject::Create("blink");
        screen->AddComponent<Engine::RectTransform>();
        image = screen->AddComponent<Engine::Image>();
        image->color(Untouched);
        blink = screen->AddComponent<СScreenBlink>();
        blink->blinkImage = image;
        blink->gold = Gold;
        blink->green = Green;
        blink->red = Red;
        // Three different times show which one a fade used: 1.1 s after a blink, only a fade over
        // 1 s has ended.
        blink->fadeGoldTime = 1;
        blink->fadeRedTime = 3; // read by nobody: every blink fades over the gold time
        blink->fadeGreenTime = 5;
        system = Engine::GameObject::Create("SScreenBlink")->AddComponent<SScreenBlink>();
    }
    void Blink(EScreenBlink type) { system->Blink(type, *blink); }
    float Alpha() const { return image->color().a; }

    Engine::Runtime runtime;
    Engine::Image* image = nullptr;
    СScreenBlink* blink = nullptr;
    SScreenBlink* system = nullptr;
};

struct ColourCase {
    const char* name;
    EScreenBlink type;
    Color colour;
};

class BlinkColours : public Blinks, public ::testing::WithParamInterface<ColourCase> {};

// No frame runs between the blink and the first checks, so the colour must be set within the call
// itself and not by the tween's first update.
TEST_P(BlinkColours, ShowsTheColourAtOnceAndFadesItOverTheGoldTimeWithTheDefaultEase) {
    const Color colour = GetParam().colour;
    Blink(GetParam().type);
    EXPECT_EQ(image->color(), colour) << "its own opacity included";
    EXPECT_EQ(blink->tmpColor, colour);
    EXPECT_TRUE(blink->isFading);
    EXPECT_FLOAT_EQ(blink->blinkImageTween.Duration(), 1.0f);
    runtime.RunFor(0.5);
    // For green, with opacity 0.6, this expects 0.6 times what the ease leaves at half time; the
    // tolerance absorbs a frame's difference in when the tween began.
    EXPECT_NEAR(Alpha(), colour.a * (1 - Engine::Eases::Evaluate(Engine::DefaultEase, 0.5f)), 0.05f);
    EXPECT_EQ(image->color().r, colour.r) << "only the alpha fades";
    EXPECT_TRUE(blink->isFading);
    // 1.1 s in total, two frames past the end, so rounding in the summed frame times cannot leave
    // the fade unfinished.
    runtime.RunFor(0.6);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(blink->isFading) << "idle again after fadeGoldTime, not the red or green time";
}

INSTANTIATE_TEST_SUITE_P(Colours, BlinkColours,
                         ::testing::Values(ColourCase{"Gold", EScreenBlink::gold, Gold},
                                           ColourCase{"Green", EScreenBlink::green, Green},
                                           ColourCase{"Red", EScreenBlink::red, Red}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Blinks, ABlinkWhileOneFadesIsIgnoredUntilTheFadeHasEnded) {
    Blink(EScreenBlink::red);
    // A copy of the handle, compared below: a blink that started a new fade would have replaced
    // it.
    const Engine::Tween fade = blink->blinkImageTween;
    runtime.RunFor(0.5);
    const float midway = Alpha();
    for (EScreenBlink type : {EScreenBlink::gold, EScreenBlink::green, EScreenBlink::red})
        Blink(type);
    // Exact equality holds because no frame has run since the alpha was read.
    EXPECT_EQ(Alpha(), midway) << "not restarted";
    EXPECT_EQ(blink->tmpColor, Red);
    EXPECT_EQ(blink->blinkImageTween, fade);
    // 1.1 s after the first blink but only 0.6 s after the ignored ones, so a restarted fade would
    // still be running here.
    runtime.RunFor(0.6);
    ASSERT_FALSE(blink->isFading);
    Blink(EScreenBlink::gold);
    EXPECT_EQ(image->color(), Gold) << "once idle, the next blink shows";
}

class BadColours : public Blinks, public ::testing::WithParamInterface<int> {};

// The two halves fix the order of the checks in the system: whether a fade is running is asked
// first, and the colour is judged only when none is.
TEST_P(BadColours, ThrowWhenIdleAndAreIgnoredWhileFading) {
    const auto bad = static_cast<EScreenBlink>(GetParam());
    try {
        Blink(bad);
        ADD_FAILURE() << "no throw";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        // The message must name the offending parameter, quotes included.
        EXPECT_NE(std::string(e.what()).find("'type'"), std::string::npos) << e.what();
    }
    // The refusal must come before any change: had isFading been set first, later blinks would be
    // ignored with no fade to end it.
    EXPECT_EQ(image->color(), Untouched);
    EXPECT_FALSE(blink->isFading);

    Blink(EScreenBlink::green);
    EXPECT_NO_THROW(Blink(bad));
    EXPECT_EQ(blink->tmpColor, Green);
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, BadColours, ::testing::Values(3, -1, 255));

// Coins in the booted game, because the end of gameplay reaches them through systems that live in
// the game scene.
class Coins : public TestSupport::ScreensTest {
protected:
    void SetUp() override { Boot(); }
    // A coin in the game scene, registered with its system.
    CCoin& Coin() {
        // The collider and the rigidbody are added before the coin, so they are there when it
        // looks for its parts.
        Engine::GameObject* object = Engine::GameObject::Create("coin");
        object->AddComponent<Engine::SphereCollider>();
        object->AddComponent<Engine::Rigidbody>();
        CCoin* coin = object->AddComponent<CCoin>();
        // Two frames let the new coin start and its system take it up before a test uses it.
        runtime.RunFrames(2);
        return *coin;
    }
    // Both tweens over 2 s, each noting its completion.
    void Fly(CCoin& coin) {
        // The move is created first, so the travel-then-move order expected at the end of gameplay
        // is not simply the order of creation.
        coin.moveCoinTween = Engine::Tweens::Move(*coin.tr, Engine::Vector3(10, 0, 0), 2).OnComplete([this] {
            completed.push_back("move");
        });
        coin.travelTimeTween =
            Engine::Tweens::Scale(*coin.tr, 3.0f, 2).OnComplete([this] { completed.push_back("travel"); });
    }

    std::vector<std::string> completed;
};

TEST_F(Coins, TheCoinFindsItsOwnPartsAndItsSystemRunsInTheGame) {
    CCoin& coin = Coin();
    EXPECT_EQ(coin.tr.TryGet(), &coin.transform());
    // Looked up by the base type, although the collider added is a sphere.
    EXPECT_EQ(coin.col.TryGet(), coin.GetComponent<Engine::Collider>());
    EXPECT_EQ(coin.rb.TryGet(), coin.GetComponent<Engine::Rigidbody>());
    // The list's type is spelled out because the two pointers differ in type and would not deduce
    // to a common one.
    for (const Tarnix::Core::BaseSystem* system : std::initializer_list<const Tarnix::Core::BaseSystem*>{
             Engine::GameObject::FindObjectOfType<Quarvin::Ostrand::Systems::SCoin>(),
             Engine::GameObject::FindObjectOfType<SScreenBlink>()}) {
        ASSERT_NE(system, nullptr);
        EXPECT_TRUE(system->Initialized().Value());
    }
}

class CoinsAtTheEnd : public Coins, public ::testing::WithParamInterface<bool> {};

TEST_P(CoinsAtTheEnd, EveryEndOfGameplayCompletesTheTravelThenTheMove) {
    CCoin& coin = Coin();
    Fly(coin);
    // A quarter of the 2 s flight, so the end position and scale checked below can only come from
    // forced completion.
    runtime.RunFor(0.5);
    game()->GameplayEnded.Execute(GetParam());
    // Checked with no frame in between: the completions must run inside Execute.
    EXPECT_EQ(completed, (std::vector<std::string>{"travel", "move"}));
    EXPECT_EQ(coin.transform().position(), Engine::Vector3(10, 0, 0));
    EXPECT_EQ(coin.transform().localScale(), Engine::Vector3(3.0f));
    EXPECT_FALSE(coin.moveCoinTween.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CoinsAtTheEnd, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Won" : "Lost"; });

TEST_F(Coins, AbsentOrFinishedTweensAreLeftAlone) {
    // Its tweens were never assigned, so the end of gameplay meets empty handles here.
    Coin(); // which never flew
    CCoin& landed = Coin();
    Fly(landed);
    // Half a second past the 2 s flight, so both tweens have completed by themselves and been
    // noted once.
    runtime.RunFor(2.5);
    ASSERT_EQ(completed.size(), 2u);
    // Drops what was logged up to now, so the count below covers the end of gameplay alone.
    log.Clear();
    game()->GameplayEnded.Execute(true);
    EXPECT_EQ(completed.size(), 2u) << "no completion runs twice";
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0);
}

// Stopping and completing differ here: a completed coin would stand at x = 10 with two notes, a
// stopped one stays between 0 and 10 with none.
TEST_F(Coins, ADisabledCoinStopsWhereItIsWithoutCompletingAndNoLongerListens) {
    CCoin& coin = Coin();
    Fly(coin);
    runtime.RunFor(0.5);
    coin.gameObject().SetActive(false);
    const Engine::Vector3 stopped = coin.transform().position();
    ASSERT_GT(stopped.x, 0.0f);
    ASSERT_LT(stopped.x, 10.0f);
    // Brings the total to 2.5 s, by when tweens left running would have landed the coin; the end
    // of gameplay that follows would complete them if the coin were still listened for.
    runtime.RunFor(2);
    game()->GameplayEnded.Execute(false);
    EXPECT_EQ(coin.transform().position(), stopped);
    EXPECT_TRUE(completed.empty());
    EXPECT_FALSE(coin.moveCoinTween.IsActive());
    EXPECT_FALSE(coin.travelTimeTween.IsActive());
}

} // namespace
