/*
 * Builds small canvases, changes one thing at a time and compares what the shared CanvasBuilder
 * holds after an update. Canvas::ForceUpdateCanvases() or a runtime frame brings the builder's
 * groups up to date; the tests then read names, vertex colours, positions and the rebuild count
 * from them. Scale factors and the safe area are read straight after the setter instead, with no
 * update between. One test goes further and draws through the interface pass's source with a
 * recording painter, to tell overlays from world canvases.
 */
#include "UiFixture.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfacePass.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/detail/CanvasBuilder.h"

#include <vector>

using Engine::Canvas;
using Engine::CanvasGroup;
using Engine::CanvasScaler;
using Engine::GameObject;
using Engine::Image;
using Engine::Vector2;

namespace {

using Builder = Engine::Detail::CanvasBuilder;

// Names of the drawn graphics' objects, back to front.
std::vector<std::string> DrawOrder() {
    // Reads the groups as the last update left them, so a caller that has changed the hierarchy or
    // an order updates the canvases first. Flattening group by group keeps the result independent
    // of how graphics are split into groups.
    std::vector<std::string> names;
    for (const auto* group : Builder::Instance().Groups())
        for (const auto& g : group->graphics)
            names.push_back(g->gameObject().Name());
    return names;
}

// The expected scale is screenWidth / 1080 to four decimals: 1440 / 1080 = 1.3333 and 720 / 1080 =
// 0.6667. The rounding error stays within the tolerance of 1e-4.
struct ScaleCase {
    int screenWidth;
    float expected;
};

class ConstantPixelSize : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ConstantPixelSize, CanvasTransformScaleIsTheScaleFactor) {
    Engine::Screen::SetResolution(GetParam().screenWidth, 2340);
    Canvas& canvas = MakeCanvas("static");
    auto* scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    // Only the width enters the factor; the height of 2340 has no part in it.
    scaler->scaleFactor(static_cast<float>(Engine::Screen::width()) / 1080.0f);

    EXPECT_NEAR(canvas.scaleFactor(), GetParam().expected, 1e-4f);
    EXPECT_NEAR(canvas.transform().localScale().x, GetParam().expected, 1e-4f)
        << "read at once, before any frame";
    // The rect is in canvas units, so the scale divides out again: 1440 pixels / 1.3333 = 1080
    // units. The tolerance is wider here because the value is about a thousand times larger than
    // the scale.
    EXPECT_NEAR(static_cast<Engine::RectTransform&>(canvas.transform()).rect().width, 1080, 1e-2f)
        << "the canvas is 1080 units wide on every screen";
    // A frame lets the regular canvas update run, which must not overwrite the scale that the
    // setter applied.
    runtime.Step();
    EXPECT_NEAR(canvas.transform().localScale().x, GetParam().expected, 1e-4f) << "and stays so";
}

INSTANTIATE_TEST_SUITE_P(Widths, ConstantPixelSize,
                         ::testing::Values(ScaleCase{1440, 1.3333f}, ScaleCase{720, 0.6667f},
                                           ScaleCase{1080, 1.0f}));

TEST_F(UiTest, ScaleWithScreenSizeMatchesWidthHeightOrBetween) {
    // Against the reference of 1080 x 1920 the width ratio is 540 / 1080 = 0.5 and the height
    // ratio 1920 / 1920 = 1, so the two ways of matching give clearly different factors.
    Engine::Screen::SetResolution(540, 1920);
    Canvas& canvas = MakeCanvas("scaled");
    auto* scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler->referenceResolution(Vector2(1080, 1920));
    // No match value has been set yet, so the first check also fixes the default: the width
    // decides.
    scaler->uiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_NEAR(canvas.scaleFactor(), 0.5f, 1e-5f) << "matching the width";
    scaler->matchWidthOrHeight(1);
    EXPECT_NEAR(canvas.scaleFactor(), 1.0f, 1e-5f) << "matching the height";
    // Half way in log space is the geometric mean, sqrt(0.5 x 1) = 0.7071. A plain average would
    // give 0.75 and fail.
    scaler->matchWidthOrHeight(0.5f);
    EXPECT_NEAR(canvas.scaleFactor(), 0.7071f, 1e-4f) << "half way in log space";
}

TEST_F(UiTest, DrawOrderIsSortingOrderThenHierarchy) {
    // The higher canvas is made first, so creation order alone would give the wrong answer.
    Canvas& high = MakeCanvas("high", 5);
    Canvas& low = MakeCanvas("low", 0);
    MakeAt<Image>("high.first", high.transform(), {0, 0}, {10, 10});
    // The panel has no graphic and never shows up in the list itself; it only gives its children
    // their place between high.first and high.last.
    auto& panel = MakeAt("high.panel", high.transform(), {0, 0}, {10, 10});
    MakeAt<Image>("high.panel.child", panel, {0, 0}, {10, 10});
    MakeAt<Image>("high.last", high.transform(), {0, 0}, {10, 10});
    MakeAt<Image>("low.only", low.transform(), {0, 0}, {10, 10});
    // A dialog inside the high canvas, sorted below everything by its own canvas.
    auto& dialog = MakeAt("dialog", high.transform(), {0, 0}, {10, 10});
    auto* dialogCanvas = dialog.gameObject().AddComponent<Canvas>();
    // With the override the dialog leaves its parent's order of 5 and competes with its own -1,
    // which puts it below even the low canvas at 0.
    dialogCanvas->overrideSorting(true);
    dialogCanvas->sortingOrder(-1);
    MakeAt<Image>("dialog.image", dialog, {0, 0}, {10, 10});
    // A nested canvas that does not override draws in place.
    auto& inline_ = MakeAt("inline", panel, {0, 0}, {10, 10});
    inline_.gameObject().AddComponent<Canvas>();
    MakeAt<Image>("inline.image", inline_, {0, 0}, {10, 10});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"dialog.image", "low.only", "high.first",
                                                     "high.panel.child", "inline.image", "high.last"}));

    // Both canvases now have order 5, and "high" wins the earlier place because it was enabled
    // first. Moving the panel takes its whole subtree along, nested canvas included.
    low.sortingOrder(5);
    panel.SetAsLastSibling();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"dialog.image", "high.first", "high.last",
                                                     "high.panel.child", "inline.image", "low.only"}))
        << "equal orders draw in the order the canvases were enabled; a moved sibling draws last";
}

TEST_F(UiTest, HiddenObjectsAndDisabledCanvasesDrawNothing) {
    Canvas& canvas = MakeCanvas("canvas");
    MakeAt<Image>("shown", canvas.transform(), {0, 0}, {10, 10});
    auto& hidden = MakeAt("hidden", canvas.transform(), {0, 0}, {10, 10});
    MakeAt<Image>("hidden.child", hidden, {0, 0}, {10, 10});
    auto& dialog = MakeAt("dialog", canvas.transform(), {0, 0}, {10, 10});
    auto* dialogCanvas = dialog.gameObject().AddComponent<Canvas>();
    dialogCanvas->overrideSorting(true);
    MakeAt<Image>("dialog.child", dialog, {0, 0}, {10, 10});
    auto& disabledImage = MakeAt<Image>("disabled", canvas.transform(), {0, 0}, {10, 10});

    hidden.gameObject().SetActive(false);
    // A disabled nested canvas hides its graphics; they do not fall back to the canvas around it,
    // or dialog.child would be listed.
    dialogCanvas->enabled(false);
    disabledImage.enabled(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"shown"}));
}

TEST_F(UiTest, CanvasGroupAlphaMultipliesDownTheHierarchy) {
    Canvas& canvas = MakeCanvas("canvas");
    auto& outer = MakeAt("outer", canvas.transform(), {0, 0}, {10, 10});
    auto& inner = MakeAt("inner", outer, {0, 0}, {10, 10});
    auto& image = MakeAt<Image>("image", inner, {0, 0}, {10, 10});
    auto* outerGroup = outer.gameObject().AddComponent<CanvasGroup>();
    auto* innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
    outerGroup->alpha(0.5f);
    innerGroup->alpha(0.5f);
    image.color({1, 1, 1, 0.8f});

    // Updates first, so each call sees the setters before it. Taking the front group and vertex
    // needs a graphic that still has a mesh, which holds even at alpha 0, as the last check shows.
    const auto alphaDrawn = [] {
        Canvas::ForceUpdateCanvases();
        return static_cast<int>(Builder::Instance().Groups().front()->vertices.front().color[3]);
    };
    EXPECT_EQ(alphaDrawn(), 51) << "0.8 x 0.5 x 0.5 of 255";
    // The outer 0.5 drops out: 0.8 x 0.5 x 255 = 102.
    innerGroup->ignoreParentGroups(true);
    EXPECT_EQ(alphaDrawn(), 102) << "a group that ignores its parents starts afresh";
    // Now the outer group applies and the inner one does not. Both hold 0.5, so the number stays
    // 102.
    innerGroup->enabled(false);
    EXPECT_EQ(alphaDrawn(), 102) << "a disabled group has no say";
    // This tells the two cases apart: if the disabled group still cut off its parents, the alpha
    // would stay at 102 instead of falling to 0.
    outerGroup->alpha(0);
    EXPECT_EQ(alphaDrawn(), 0);
}

TEST_F(UiTest, UnchangedGraphicsAreNotRebuilt) {
    Canvas& canvas = MakeCanvas("canvas");
    auto& a = MakeAt<Image>("a", canvas.transform(), {0, 0}, {10, 10});
    MakeAt<Image>("b", canvas.transform(), {20, 0}, {10, 10});
    runtime.Step();
    EXPECT_EQ(Builder::Instance().RebuiltLastUpdate(), 2) << "the first frame builds both";
    // The count covers the latest update alone, so a frame without changes brings it back to 0.
    runtime.Step();
    EXPECT_EQ(Builder::Instance().RebuiltLastUpdate(), 0);
    // A new colour rebuilds "a" but leaves its sibling "b" alone, hence 1 and not 2.
    a.color({1, 0, 0, 1});
    runtime.Step();
    EXPECT_EQ(Builder::Instance().RebuiltLastUpdate(), 1);
    a.rectTransform().sizeDelta(Vector2(30, 10));
    runtime.Step();
    EXPECT_EQ(Builder::Instance().RebuiltLastUpdate(), 1) << "a new size is a new mesh";
    a.rectTransform().anchoredPosition(Vector2(50, 50));
    runtime.Step();
    EXPECT_EQ(Builder::Instance().RebuiltLastUpdate(), 0) << "moving only places the same mesh elsewhere";
    // No rebuild must not mean a stale position: "a" comes first in the hierarchy, so the group's
    // first vertex is its corner, now at x = 50.
    EXPECT_EQ(Builder::Instance().Groups().front()->vertices.front().position.x, 50.0f);
}

// Notes the first vertex's x of every mesh it is asked to draw.
class Painter final : public Engine::InterfacePainter {
public:
    // Adds one entry per mesh, in drawing order. The mesh must have at least one vertex.
    void Draw(const Engine::InterfaceMesh& mesh) override {
        drawn.push_back(mesh.vertices.front().position.x);
    }
    std::vector<float> drawn;
};

TEST_F(UiTest, TheRendererGetsTheOverlaysAndEachCameraItsOwnWorldCanvases) {
    auto* main = GameObject::Create("main")->AddComponent<Engine::Camera>();
    // The tag is what makes this the main camera, and so the one that draws the world canvas left
    // without a camera below.
    main->gameObject().tag("MainCamera");
    auto* other = GameObject::Create("other")->AddComponent<Engine::Camera>();
    Canvas& overlay = MakeCanvas("overlay", 5);
    MakeAt<Image>("overlay.image", overlay.transform(), {1, 0}, {10, 10});
    Canvas& world = MakeCanvas("world");
    world.renderMode(Engine::RenderMode::WorldSpace);
    MakeAt<Image>("world.image", world.transform(), {2, 0}, {10, 10});
    Canvas& seenByOther = MakeCanvas("seen by other");
    seenByOther.renderMode(Engine::RenderMode::WorldSpace);
    seenByOther.worldCamera(other);
    MakeAt<Image>("other.image", seenByOther.transform(), {3, 0}, {10, 10});
    // Updates the canvases, then asks with a fresh painter, so the result holds what this one
    // request drew.
    const auto asked = [](auto&& ask) {
        Canvas::ForceUpdateCanvases();
        Painter painter;
        ask(painter);
        return painter.drawn;
    };
    Canvas::ForceUpdateCanvases();
    Engine::InterfaceSource* source = Engine::InterfacePass::Source();
    // Asserted, not just expected, because the pointer is dereferenced in the lines that follow.
    ASSERT_EQ(source, &Builder::Instance());
    // Each image sits at its own x: which one was drawn tells the canvases apart.
    EXPECT_EQ(asked([&](Painter& p) { source->DrawOverlays(p); }), std::vector<float>{1});
    EXPECT_EQ(asked([&](Painter& p) { source->DrawWorld(*main, p); }), std::vector<float>{2})
        << "a world canvas without a camera of its own is the main camera's";
    EXPECT_EQ(asked([&](Painter& p) { source->DrawWorld(*other, p); }), std::vector<float>{3});
    // The mask is everything except Water, and the world canvas's object then moves to that layer.
    main->cullingMask(~Engine::LayerMask::GetMask({"Water"}));
    world.gameObject().layer(Engine::LayerMask::NameToLayer("Water"));
    EXPECT_TRUE(asked([&](Painter& p) { source->DrawWorld(*main, p); }).empty()) << "off the camera's layers";
    world.enabled(false);
    seenByOther.enabled(false);
    overlay.enabled(false);
    // Asks the source directly, without the helper's update, so the groups must already be gone
    // when the last canvas is disabled.
    Painter painter;
    source->DrawOverlays(painter);
    EXPECT_TRUE(painter.drawn.empty()) << "once the last canvas goes, the last update's groups go too";
}

TEST_F(UiTest, SafeAreaIsTheWholeScreenUnlessSimulated) {
    EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(0, 0, 1080, 1920));
    // The rectangle reaches up to 80 + 2200 = 2280, past the 1920 high screen, and still comes
    // back as it was set: it is not clamped.
    Engine::Screen::SetSafeArea(Engine::Rect(0, 80, 1080, 2200));
    EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(0, 80, 1080, 2200));
    Engine::Screen::ClearSafeArea();
    Engine::Screen::SetResolution(720, 1280);
    EXPECT_EQ(Engine::Screen::safeArea(), Engine::Rect(0, 0, 720, 1280)) << "it follows the screen";
}

} // namespace
