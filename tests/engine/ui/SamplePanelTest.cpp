// The sample interface over the sample scene, drawn offscreen: a panel with a title, a label, a
// coin image and a button; a scripted tap on the button changes the label, which the
// screenshot shows.
#include "engine/render/Picture.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Engine;

namespace {

constexpr int Width = 540, Height = 960;

// A screen rectangle in whole pixels.
struct Region {
    int x0, y0, x1, y1;
};

// The lower corner is rounded up and the upper one cut down, so pixels only partly covered at an
// edge are left out: 10.3 to 20.7 becomes 11 to 20. The upper bounds are exclusive, as the loops
// below use them.
Region OnScreen(const RectTransform& rect) {
    const auto c = rect.GetWorldCorners(); // an overlay's world is the screen
    return {static_cast<int>(std::ceil(c[0].x)), static_cast<int>(std::ceil(c[0].y)),
            static_cast<int>(c[2].x), static_cast<int>(c[2].y)};
}

// Compares red, green and blue one by one and ignores alpha.
bool Close(const Color& a, const Color& b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The share of the region's pixels within `tolerance` of `colour`.
float Share(const Texture2D& image, Region r, const Color& colour, float tolerance = 0.12f) {
    int hits = 0, all = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x, ++all)
            hits += Close(image.GetPixel(x, y), colour, tolerance);
    // An empty region gives 0 instead of a division by zero.
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0;
}

// How wide the run of columns is that hold the colour somewhere in the region.
int InkWidth(const Texture2D& image, Region r, const Color& colour, float tolerance) {
    // Both start outside the region so that the first hit sets them. Gaps between letters count as
    // part of the run. With no hit the result is x0 - x1, which is zero or negative and so fails
    // any check for a minimum width.
    int first = r.x1, last = r.x0 - 1;
    for (int x = r.x0; x < r.x1; ++x)
        for (int y = r.y0; y < r.y1; ++y)
            if (Close(image.GetPixel(x, y), colour, tolerance)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return last - first + 1;
}

class SamplePanel : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = TestSupport::OpenOffscreen(Width, Height);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the
        // pointers below unchecked.
        ASSERT_TRUE(renderer);
        // The asset root has to be known before the scene and the panel are loaded from it.
        Resources::Root(TANKMERGE_ASSETS);
        SceneManager::LoadScene("EngineSample");
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        auto* original = Resources::Load<GameObject>("Gui/SamplePanel");
        ASSERT_TRUE(original);
        // Tests work on a copy, so their changes to text and colour do not touch the loaded
        // original.
        panel = Instantiate(*original);
        label = panel->transform().Find("Panel/Label")->gameObject().GetComponent<Text>();
        button = panel->transform().Find("Panel/Button")->gameObject().GetComponent<Button>();
        ASSERT_TRUE(label && button);
    }
    void TearDown() override {
        // The renderer goes before the assets it draws from are unloaded. The render settings and
        // loaded resources are reached through static calls and would otherwise carry over into
        // the next test.
        renderer.reset();
        RenderSettings::Reset();
        Resources::UnloadAll();
    }

    std::unique_ptr<Texture2D> Frame() { return TestSupport::NextFrame(runtime); }
    RectTransform& Part(const char* path) {
        // Neither the lookup nor the cast is checked: the path must name an existing part that has
        // a RectTransform.
        return static_cast<RectTransform&>(*panel->transform().Find(path));
    }

    // Declared first, so it is destroyed after the renderer and the input system.
    Runtime runtime;
    std::unique_ptr<RenderSystem> renderer;
    InputSystem input;
    GameObject* panel = nullptr;
    Text* label = nullptr;
    Button* button = nullptr;
};

TEST_F(SamplePanel, ShowsOverTheSceneAndAScriptedTapChangesTheLabel) {
    const Color white{1, 1, 1, 1}, yellow{1, 0.85f, 0.1f, 1}, green{0.24f, 0.75f, 0.35f, 1},
        gold{0.96f, 0.72f, 0.18f, 1};
    auto clicked = button->onClick.Subscribe([this, yellow] {
        label->text("Clicked!");
        label->color(yellow);
    });
    // A frame has to run before the regions are measured, so that the canvas and its parts have
    // their places on the screen.
    runtime.Step();
    const Region labelRegion = OnScreen(label->rectTransform());
    const Region buttonRegion = OnScreen(Part("Panel/Button"));
    const Region coinRegion = OnScreen(Part("Panel/Coin"));
    const Region panelRegion = OnScreen(Part("Panel"));
    // The tap lands on the button's centre in frame 3 and lifts in frame 4.
    const int cx = (buttonRegion.x0 + buttonRegion.x1) / 2, cy = (buttonRegion.y0 + buttonRegion.y1) / 2;
    // The tap's position is written into the script from the measured button, so it follows the
    // button if the panel's layout changes.
    std::unique_ptr<ScriptedInput> script =
        ScriptedInput::Parse(R"({"timing": "frames", "events": [{"at": 3, "touch": "tap", "position": [)" +
                                 std::to_string(cx) + ", " + std::to_string(cy) + "]}]}",
                             "tap.json");
    input.AddSource(std::move(script));

    const auto before = Frame();
    ASSERT_EQ(before->width(), Width);
    // Letters cover only a small part of their rectangle, so a share of 2 percent is enough.
    EXPECT_GT(Share(*before, labelRegion, white, 0.2f), 0.02f) << "white letters on the label";
    // Shows that yellow is absent to begin with, so finding it later can only come from the
    // change.
    EXPECT_EQ(Share(*before, labelRegion, yellow), 0.0f);
    // A strip 20 pixels wide near the left end, kept 8 pixels off the top and bottom edges and
    // clear of the caption.
    EXPECT_GT(Share(*before,
                    {buttonRegion.x0 + 30, buttonRegion.y0 + 8, buttonRegion.x0 + 50, buttonRegion.y1 - 8},
                    green),
              0.9f)
        << "the button's face beside its caption";
    const int coinX = (coinRegion.x0 + coinRegion.x1) / 2, coinY = (coinRegion.y0 + coinRegion.y1) / 2;
    EXPECT_GT(Share(*before, {coinX - 10, coinY - 10, coinX + 10, coinY + 10}, gold), 0.95f);
    // The 4 x 4 pixels in the corner of the coin's rectangle lie outside its circle.
    EXPECT_EQ(Share(*before, {coinRegion.x0, coinRegion.y0, coinRegion.x0 + 4, coinRegion.y0 + 4}, gold),
              0.0f)
        << "the coin is round";
    EXPECT_GT(Share(*before,
                    {panelRegion.x0 + 20, panelRegion.y0 + 20, panelRegion.x0 + 40, panelRegion.y0 + 40},
                    {0.11f, 0.16f, 0.22f, 1}, 0.1f),
              0.9f)
        << "the panel, nearly opaque over the scene";
    // Rows count from the bottom, so this is the top 40 rows of the picture. The tolerance is
    // tighter, so that a dark part of the scene is less likely to pass for the panel.
    EXPECT_EQ(Share(*before, {0, Height - 40, Width, Height}, {0.11f, 0.16f, 0.22f, 1}, 0.05f), 0.0f)
        << "the scene shows above the panel";

    // These two frames take in the press and the lift. The picture above was taken before them and
    // still shows the old label.
    runtime.RunFrames(2);
    ASSERT_EQ(label->text(), "Clicked!") << "the tap reached the button";
    const auto after = Frame();
    EXPECT_GT(Share(*after, labelRegion, yellow, 0.2f), 0.01f) << "the new label is drawn";
    EXPECT_LT(Share(*after, labelRegion, white, 0.1f), 0.001f) << "and the old one is gone";
    const int wide = InkWidth(*before, labelRegion, white, 0.2f),
              narrow = InkWidth(*after, labelRegion, yellow, 0.2f);
    EXPECT_GT(wide, 150) << "\"Tap the button\" at half scale";
    // Whole-number arithmetic: a first text 160 pixels wide allows anything under 120. The check
    // after it sets a lower bound, so a missing text does not pass as a short one.
    EXPECT_LT(narrow, wide * 3 / 4) << "\"Clicked!\" is shorter";
    EXPECT_GT(narrow, 60);
}

TEST_F(SamplePanel, AGraphicsOwnMaterialTintsItAndCanvasesDrawInSortingOrder) {
    const Color gold{0.96f, 0.72f, 0.18f, 1}, cyan{0, 1, 1, 1}, magenta{1, 0, 1, 1};
    // The coin is given the address of this local, so the frames that draw it must run before the
    // test body ends.
    Material tint;
    tint.color({0.5f, 0.5f, 1, 1});
    Part("Panel/Coin").gameObject().GetComponent<Image>()->material(&tint);
    runtime.Step();
    // The sample's canvas sorts at 0: a cyan one at 1 over the coin's left half draws above it, a
    // magenta one at -1 over its right half under it.
    const Region coin = OnScreen(Part("Panel/Coin"));
    const int cx = (coin.x0 + coin.x1) / 2, cy = (coin.y0 + coin.y1) / 2;
    // One coloured rectangle on a canvas of its own; x0 is its left edge in screen pixels.
    struct Cover {
        int order, x0;
        Color color;
    };
    // The canvas meant to be on top is made first and the one meant to be below last, so drawing
    // in order of creation would give the wrong picture. Only the sorting order explains the
    // result.
    for (const Cover& c : {Cover{1, coin.x0, cyan}, Cover{-1, cx, magenta}}) {
        auto* canvas = GameObject::Create("Cover")->AddComponent<Canvas>();
        canvas->sortingOrder(c.order);
        auto* image = GameObject::Create("Cover Image", &canvas->transform())->AddComponent<Image>();
        image->color(c.color);
        auto& rect = image->rectTransform();
        // Anchors and pivot all sit at the lower left, so the anchored position is simply the
        // screen pixel where the cover starts.
        rect.anchorMin(Vector2(0));
        rect.anchorMax(Vector2(0));
        rect.pivot(Vector2(0));
        // Each cover is half the coin wide: for a coin from 100 to 200, cx is 150 and the covers
        // take 100 to 150 and 150 to 200.
        rect.sizeDelta(Vector2(static_cast<float>(cx - coin.x0), static_cast<float>(coin.y1 - coin.y0)));
        rect.anchoredPosition(Vector2(static_cast<float>(c.x0), static_cast<float>(coin.y0)));
    }
    const auto shot = Frame();
    // Both samples stay 5 pixels clear of the seam at cx, where the covers meet.
    const Region right{cx + 5, cy - 10, cx + 15, cy + 10}, left{cx - 15, cy - 10, cx - 5, cy + 10};
    // Multiplied channel by channel: 0.96 * 0.5 = 0.48, 0.72 * 0.5 = 0.36 and 0.18 * 1 = 0.18.
    EXPECT_GT(Share(*shot, right, {0.48f, 0.36f, 0.18f, 1}, 0.05f), 0.95f)
        << "gold times the material's colour";
    EXPECT_EQ(Share(*shot, right, gold), 0.0f);
    EXPECT_EQ(Share(*shot, right, magenta), 0.0f) << "the canvas below is hidden";
    EXPECT_GT(Share(*shot, left, cyan), 0.95f) << "the canvas above covers the coin";
}

TEST_F(SamplePanel, AWorldSpaceBadgeIsDrawnInTheSceneByTheMainCamera) {
    const Color magenta{1, 0, 1, 1};
    GameObject* badge = GameObject::Create("Badge");
    auto* canvas = badge->AddComponent<Canvas>();
    canvas->renderMode(RenderMode::WorldSpace);
    // Taken after the canvas is added, because the cast relies on the object having a
    // RectTransform by then.
    auto& rect = static_cast<RectTransform&>(badge->transform());
    rect.sizeDelta(Vector2(100, 100));
    rect.position(Vector3(-1.5f, 2.0f, 0.0f));
    rect.localScale(Vector3(0.01f)); // 100 units across is one metre
    GameObject* back = GameObject::Create("Back", &badge->transform());
    auto* image = back->AddComponent<Image>();
    image->color(magenta);
    auto& backRect = image->rectTransform();
    // Anchors on opposite corners with a sizeDelta of zero make the background fill the whole
    // badge.
    backRect.anchorMin(Vector2(0));
    backRect.anchorMax(Vector2(1));
    backRect.sizeDelta(Vector2(0));
    // Made after the background under the same parent, and expected to be drawn on top of it.
    auto* level = GameObject::Create("Level", &badge->transform())->AddComponent<Text>();
    level->text("7");
    level->fontSize(80);
    level->alignment(TextAnchor::MiddleCenter);
    level->rectTransform().sizeDelta(Vector2(100, 100));
    runtime.Step();

    const auto shot = Frame();
    Camera* main = Camera::main();
    ASSERT_TRUE(main);
    // The badge is one metre across and reaches 0.5 from its centre, so 0.4 both ways is just
    // inside a corner, on the background and away from the digit.
    const Vector3 corner = main->WorldToScreenPoint(rect.position() + Vector3(0.4f, 0.4f, 0));
    const Vector3 centre = main->WorldToScreenPoint(rect.position());
    const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
    EXPECT_GT(Share(*shot, {x - 2, y - 2, x + 2, y + 2}, magenta), 0.9f)
        << "the badge faces the camera and is drawn";
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    // The digit's strokes fill only part of this 12 x 20 patch and the rest is magenta, so a tenth
    // in white is enough.
    EXPECT_GT(Share(*shot, {cx - 6, cy - 10, cx + 6, cy + 10}, Color{1, 1, 1, 1}, 0.25f), 0.1f)
        << "its label is drawn over its background";
}

} // namespace
