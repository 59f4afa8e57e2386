/*
 * Checks the visual effects laid over interface graphics: grey, desaturation and custom materials,
 * each recorded for an owner and undone by that owner's reset. An effect call walks from a graphic
 * to its children and keeps the original look in a state component, which goes when the last owner
 * resets. Most tests apply effects to one small tree of graphics and then compare colour and
 * material with a few known looks. The remaining ones cover the single scene instance, the slide
 * routine, the private material of a saturated sprite and the lookup of colours and sprites by
 * name.
 */
#include "gui/GuiEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkFixture.h"
#include "gui/ColorsMap.h"
#include "gui/GuiEffectState.h"
#include "gui/SaturatedSprite.h"
#include "gui/SkipDesaturate.h"
#include "gui/SpritesMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Color;
using Engine::GameObject;
using Quarvin::Utils::GuiEffect::GuiEffect;
using Quarvin::Utils::GuiEffect::GuiEffectState;

// The two colours differ in each channel, alpha included, so a half-finished change or restore
// matches neither of them.
const Color Original{0.2f, 0.6f, 0.8f, 0.9f}, Grey{0.4f, 0.4f, 0.4f, 1};

// A scene's GuiEffect and a panel: an image with an image child, a text child and a marked icon.
class Effects : public TestSupport::FrameworkTest {
protected:
    // The tree is panel with child, label and icon below it, and iconChild below icon. The
    // graphics start with the same colour and material, so a difference seen later comes from an
    // effect. The owners are separate objects outside the tree.
    Effects() {
        effect = Spawn<GuiEffect>("GuiEffect", [this](GuiEffect& e) {
            e.grayColor = Grey;
            e.desaturateMaterial = &desaturated;
        });
        panel = Image("panel", nullptr);
        child = Image("child", panel);
        auto* labelObject = GameObject::Create("label", &panel->transform());
        label = labelObject->AddComponent<Engine::Text>();
        label->color(Original);
        label->material(&own);
        icon = Image("icon", panel);
        icon->gameObject().AddComponent<Quarvin::Utils::Desaturate::SkipDesaturate>();
        iconChild = Image("iconChild", icon);
        ownerA = GameObject::Create("ownerA");
        ownerB = GameObject::Create("ownerB");
    }
    Engine::Image* Image(const std::string& name, Engine::Graphic* parent) {
        auto* object = GameObject::Create(name, parent ? &parent->transform() : nullptr);
        auto* image = object->AddComponent<Engine::Image>();
        image->color(Original);
        image->material(&own);
        return image;
    }
    // What a graphic shows now.
    std::string Look(const Engine::Graphic& g) const {
        if (g.color() == Original && g.material() == &own) return "original";
        if (g.color() == Grey && g.material() == &own) return "grey";
        if (g.color() == Original && g.material() == &desaturated) return "desaturated";
        if (g.color() == Original && g.material() == &custom) return "custom";
        return "other";
    }
    // A destroyed state can still be found on its object until the next frame, so it is left out
    // of the count.
    int States(const Engine::Graphic& g) const {
        int live = 0;
        for (const GuiEffectState* s : g.gameObject().GetComponents<GuiEffectState>())
            live += !s->Destroyed();
        return live;
    }

    Engine::Material own, desaturated, custom;
    GuiEffect* effect = nullptr;
    Engine::Image *panel, *child, *icon, *iconChild;
    Engine::Text* label;
    GameObject *ownerA, *ownerB;
};

// One owner's call on the panel, and what the panel then shows.
struct Step {
    char owner; // 'A' or 'B'
    char call;  // 'g' grey, 'd' desaturate, 'c' custom material, 'r' reset
    // The look of the panel right after this call, with no frame in between.
    const char* shown;
};
struct PriorityCase {
    const char* name;
    std::vector<Step> steps;
};
class OwnerPriority : public Effects, public ::testing::WithParamInterface<PriorityCase> {};

// Plays a case's calls one by one and checks the look after each, so an effect that is recorded
// but hidden shows itself when the one above it is reset.
TEST_P(OwnerPriority, TheStrongestEffectShowsAndTheFirstOfEqualOnes) {
    for (const Step& step : GetParam().steps) {
        GameObject& owner = step.owner == 'A' ? *ownerA : *ownerB;
        switch (step.call) {
        case 'g':
            GuiEffect::GrayEffect(panel->gameObject(), owner);
            break;
        case 'd':
            // False leaves text colours alone, and the null material means that the scene's own
            // desaturation material is used.
            GuiEffect::Desaturate(panel->gameObject(), owner, false, nullptr);
            break;
        case 'c':
            GuiEffect::SetCustomMaterial(panel->gameObject(), owner, &custom, false);
            break;
        default:
            GuiEffect::Reset(panel->gameObject(), owner);
        }
        EXPECT_EQ(Look(*panel), step.shown) << step.owner << " " << step.call;
    }
    // This holds because each case ends with resets for the owners that still had an effect.
    EXPECT_EQ(States(*panel), 0) << "every owner reset: the state is gone";
}

// Desaturation shows over grey whichever was recorded first, and grey shows over a custom material
// recorded before it. When the hidden owner is left alone, its effect appears at the other's
// reset: A desaturates, B greys, A resets, and the panel turns grey. A second effect from the same
// owner is ignored, so A's grey stays through its own Desaturate call, and one reset ends it.
INSTANTIATE_TEST_SUITE_P(
    Owners, OwnerPriority,
    ::testing::Values(
        PriorityCase{"DesaturateOverGrey",
                     {{'A', 'd', "desaturated"},
                      {'B', 'g', "desaturated"},
                      {'A', 'r', "grey"},
                      {'B', 'r', "original"}}},
        PriorityCase{
            "DesaturateReplacesGreyAtOnce",
            {{'A', 'g', "grey"}, {'B', 'd', "desaturated"}, {'B', 'r', "grey"}, {'A', 'r', "original"}}},
        PriorityCase{"EqualKindsFirstRecordedShows",
                     {{'A', 'c', "custom"}, {'B', 'g', "grey"}, {'A', 'r', "grey"}, {'B', 'r', "original"}}},
        PriorityCase{"AnOwnersFirstEffectStays",
                     {{'A', 'g', "grey"}, {'A', 'd', "grey"}, {'A', 'g', "grey"}, {'A', 'r', "original"}}},
        PriorityCase{"ResettingAnOwnerWithoutEffectChangesNothing",
                     {{'A', 'd', "desaturated"}, {'B', 'r', "desaturated"}, {'A', 'r', "original"}}}),
    [](const ::testing::TestParamInfo<PriorityCase>& info) { return info.param.name; });

TEST_F(Effects, AFullRestoreEndsTheStateAtOnceAndANewEffectMakesANewOne) {
    GuiEffect::GrayEffect(panel->gameObject(), *ownerA);
    GuiEffectState* first = panel->GetComponent<GuiEffectState>();
    GuiEffect::Reset(panel->gameObject(), *ownerA);
    // The state counts as destroyed straight after the reset, before a frame has run; otherwise
    // the next effect could attach itself to a state that is about to go.
    EXPECT_TRUE(first->Destroyed());
    GuiEffect::Desaturate(panel->gameObject(), *ownerB, false, &custom);
    EXPECT_EQ(Look(*panel), "custom") << "a custom material given to Desaturate wins over the scene's";
    EXPECT_EQ(States(*panel), 1);
    // The comparison is made before the step, while the old component is still on the object and
    // its address cannot have been given to the new one.
    EXPECT_NE(panel->gameObject().GetComponents<GuiEffectState>().back(), first);
    runtime.Step();
    EXPECT_EQ(panel->gameObject().GetComponents<GuiEffectState>().size(), 1u) << "the old one went";
    panel->color(Color::Black()); // changed under the effect: the restore overwrites it
    GuiEffect::Reset(panel->gameObject(), *ownerB);
    EXPECT_EQ(Look(*panel), "original");
}

TEST_F(Effects, DesaturateSparesMarkedSubtreesAndDarkensLegacyTextOnRequest) {
    GuiEffect::Desaturate(panel->gameObject(), *ownerA, true, nullptr);
    EXPECT_EQ(Look(*child), "desaturated");
    EXPECT_EQ(Look(*icon), "original");
    EXPECT_EQ(Look(*iconChild), "original") << "the whole marked subtree";
    EXPECT_EQ(label->material(), &own) << "a text keeps its material";
    // The text keeps a quarter of its red, green and blue, for example 0.6 x 0.25 = 0.15, and its
    // alpha stays at 0.9.
    EXPECT_EQ(label->color(), (Color{0.05f, 0.15f, 0.2f, 0.9f}));
    // The reset is needed before the second call: an owner's first effect stays, so a new
    // Desaturate by ownerA would otherwise be ignored.
    GuiEffect::Reset(panel->gameObject(), *ownerA);
    EXPECT_EQ(Look(*label), "original");

    GuiEffect::Desaturate(panel->gameObject(), *ownerA, false, nullptr);
    EXPECT_EQ(Look(*label), "original") << "without desaturateTextColor a text stays as it is";
    GuiEffect::GrayEffect(panel->gameObject(), *ownerB);
    EXPECT_EQ(Look(*iconChild), "grey") << "grey reaches marked subtrees";
}

TEST_F(Effects, EffectsReachInactiveChildrenAndResetGoesOnBelowAGraphicWithoutEffect) {
    child->gameObject().SetActive(false);
    // Puts an image below a text, to show that the walk passes over the text itself but still goes
    // on to its children.
    auto* underLabel = Image("underLabel", label);
    GuiEffect::SetCustomMaterial(panel->gameObject(), *ownerA, &custom, true);
    EXPECT_EQ(Look(*child), "custom") << "inactive children too";
    EXPECT_EQ(Look(*label), "original") << "legacy texts are passed over";
    EXPECT_EQ(Look(*underLabel), "custom");
    // Label has no state to restore. If the reset stopped there, underLabel would keep the custom
    // material.
    GuiEffect::Reset(panel->gameObject(), *ownerA);
    EXPECT_EQ(Look(*underLabel), "original") << "the text has no state, its child had one";
    GuiEffect::SetCustomMaterial(panel->gameObject(), *ownerB, &custom, false);
    EXPECT_EQ(Look(*child), "original") << "not recursive";
    EXPECT_EQ(Look(*panel), "custom");
}

TEST_F(Effects, TheSavedColourCanBeReplacedAndIsWhatTheRestoreShows) {
    GuiEffect::GrayEffect(panel->gameObject(), *ownerA);
    // Replaces the colour held by the state, not the one on screen, which is still grey at this
    // moment.
    panel->GetComponent<GuiEffectState>()->SetOriginalColor(Color::Black());
    GuiEffect::Desaturate(panel->gameObject(), *ownerB, false, nullptr);
    // Desaturation takes over from grey and puts the saved colour back, so the replacement already
    // shows before any reset.
    EXPECT_EQ(panel->color(), Color::Black());
    GuiEffect::Reset(panel->gameObject(), *ownerA);
    GuiEffect::Reset(panel->gameObject(), *ownerB);
    EXPECT_EQ(panel->color(), Color::Black());
}

TEST_F(Effects, OneGuiEffectPerSceneAndTheWalksTellWhenThereIsNone) {
    GuiEffect* second = Spawn<GuiEffect>("second");
    EXPECT_EQ(GuiEffect::Instance(), effect);
    EXPECT_TRUE(second->gameObject().IsDestroyed()) << "the duplicate takes its object with it";
    // From the next step on the fixture's pointer refers to a destroyed object, so the rest of the
    // test uses just the static calls.
    Engine::Object::Destroy(&effect->gameObject());
    runtime.Step();
    EXPECT_EQ(GuiEffect::Instance(), nullptr);
    // Without an instance there is no grayColor to read; the call still works with a built-in grey
    // and logs the absence once.
    GuiEffect::GrayEffect(child->gameObject(), *ownerA);
    EXPECT_EQ(child->color(), (Color{0.5f, 0.5f, 0.5f, 1})) << "the default grey";
    EXPECT_EQ(Errors("the scene has no GuiEffect"), 1);
}

TEST_F(Effects, ASlideGainsTheShareOfTimePassedOfTheWayLeftEachFrame) {
    auto* rect = GameObject::Create("slider")->AddComponent<Engine::RectTransform>();
    runtime.FrameDuration(0.1);
    // Runs one frame at the new length, so that the step taken inside Start already counts 0.1 s.
    runtime.Step();
    int finished = 0;
    // The effect object hosts the routine, while the slide moves another object's rectangle.
    Engine::Routines::Start(*effect, GuiEffect::AnimateSlide(*rect, {100, 0}, 0.4f, [&] { ++finished; }));
    std::vector<float> xs{rect->anchoredPosition().x};
    for (int i = 0; i < 5; ++i) {
        runtime.Step();
        xs.push_back(rect->anchoredPosition().x);
    }
    // The first step runs inside Start at 0.1 s: 25 % of 100; then 50 % of the 75 left, ...
    EXPECT_NEAR(xs[0], 25, 1e-3f);
    EXPECT_NEAR(xs[1], 62.5f, 1e-3f);
    // The third step is at 0.3 s of 0.4 s: 75 % of the 37.5 left adds 28.125 to 62.5. The fourth
    // takes the whole rest.
    EXPECT_NEAR(xs[2], 90.625f, 1e-3f);
    EXPECT_NEAR(xs[3], 100, 1e-3f);
    // Two more frames have run by now, and neither the position nor the count of finished calls
    // may change any more.
    EXPECT_NEAR(xs[5], 100, 1e-3f);
    EXPECT_EQ(finished, 1) << "once the time is up";

    Engine::Time::timeScale(0);
    rect->anchoredPosition({0, 0});
    // With a duration of 0 the slide ends inside Start: the target is set and the callback has run
    // before any frame, so the time scale of 0 cannot hold it up.
    Engine::Routines::Start(*effect, GuiEffect::AnimateSlide(*rect, {0, 50}, 0, [&] { ++finished; }));
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{0, 50})) << "no time to take, even paused";
    EXPECT_EQ(finished, 2);
    // The time scale is a static setting and not part of the fixture, so the test puts it back.
    Engine::Time::timeScale(1);
}

TEST_F(Effects, ASaturatedSpriteDrawsWithAPrivateCopyUntilItGoes) {
    auto* marker = panel->gameObject().AddComponent<SaturatedSprite>();
    marker->saturatedImage = panel;
    // A value of 0.5 differs from the 1 expected on the copy, so a write to the shared material
    // would be noticed.
    own.SetFloat("_Desaturate", 0.5f);
    runtime.Step();
    Engine::Material* copy = panel->material();
    ASSERT_NE(copy, &own);
    // The copy is read through this pointer below, so the test has to stop here if it is null.
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetFloat("_Desaturate"), 1);
    EXPECT_EQ(own.GetFloat("_Desaturate"), 0.5f) << "the shared material is left alone";
    Engine::Object::Destroy(marker);
    runtime.Step();
    // The panel is left without a material; the one it had before the marker came is not put back.
    EXPECT_EQ(panel->material(), nullptr) << "the copy went with it";
}

TEST(ColourAndSpriteMaps, FindByExactNameAndReportMisses) {
    // The capture is set up before the lookups, since the misses are checked by their log entries.
    Engine::LogCapture log;
    Quarvin::UI::ColorsMap colours;
    Quarvin::UI::SpritesMap sprites;
    // Filled as content fills them.
    auto* list = static_cast<std::vector<Quarvin::UI::ColorData>*>(
        Quarvin::UI::ColorsMap::StaticType().FindField("_colorsMap")->address(&colours));
    list->push_back({"gold", {1, 0.8f, 0, 1}});
    // A second entry under the same name must never be returned.
    list->push_back({"gold", {0, 0, 0, 1}});
    EXPECT_EQ(colours["gold"], (Color{1, 0.8f, 0, 1})) << "the first entry";
    EXPECT_EQ(colours["Gold"], Color::White()) << "names are case-sensitive";
    // A miss through GetColor gives back the caller's colour, while the index operator falls back
    // to white; both log an error.
    EXPECT_EQ(colours.GetColor("ruby", Color::Black()), Color::Black());
    EXPECT_EQ(log.Count(Engine::LogType::Error, "No color with key: Gold"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "No color with key: ruby"), 1);
    // A missing sprite gives null and is logged as a warning, not as an error like a missing
    // colour.
    EXPECT_EQ(sprites["coin"], nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "No sprite with key: coin"), 1);
}

} // namespace
