// The parts a scroll view is built from: the canvas update's registry, rectangle masks and the
// scrollbar.
#include "UiFixture.h"

#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/detail/CanvasBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using Engine::CanvasUpdate;
using Engine::GameObject;
using Engine::Image;
using Engine::Vector2;
namespace Registry = Engine::CanvasUpdateRegistry;

namespace {

using Builder = Engine::Detail::CanvasBuilder;

// Notes the stages it hears and the height its column had when it heard them.
struct Element : Engine::ICanvasElement {
    // One entry per call: the stage number, "r" while the registry reports a layout rebuild, then
    // the column's height if there is one. "0r h120" is stage 0, during the rebuild, with a column
    // 120 high.
    std::vector<std::string> heard;
    Engine::RectTransform* column = nullptr;
    // Taken out of the registry at every stage this element hears, so from the second stage on the
    // call names an element that is already gone.
    Element* unregisters = nullptr;
    void Rebuild(CanvasUpdate stage) override {
        heard.push_back(std::to_string(static_cast<int>(stage)) +
                        (Registry::IsRebuildingLayout() ? "r" : "") +
                        (column ? " h" + std::to_string(static_cast<int>(column->rect().height)) : ""));
        if (unregisters) Registry::UnRegisterCanvasElementForRebuild(*unregisters);
    }
    // A plain "complete" means the rebuilding flag was already down when the registry called this.
    void LayoutComplete() override {
        heard.push_back(Registry::IsRebuildingLayout() ? "complete r" : "complete");
    }
};

// Three elements are queued and one forced update runs. `quiet` is removed before the update and
// hears nothing. `element` is removed by `second` in the middle of stage 0, so it misses the later
// stages and LayoutComplete too.
TEST_F(UiTest, ARegisteredElementHearsTheNextUpdateAroundTheLayoutPassOnce) {
    Engine::Canvas& canvas = MakeCanvas("canvas");
    // The column starts 0 high and is sized by its fitter to three rows of 40, so a height of 120
    // shows that the layout pass has run and 0 that it has not.
    auto& column = MakeAt("column", canvas.transform(), {0, 0}, {100, 0});
    column.gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    column.gameObject().AddComponent<Engine::ContentSizeFitter>()->verticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        MakeAt<Engine::LayoutElement>("row", column, {0, 0}, {100, 40}).preferredHeight(40);
    Element element, quiet, second;
    element.column = &column;
    EXPECT_TRUE(Registry::RegisterCanvasElementForLayoutRebuild(element));
    EXPECT_FALSE(Registry::RegisterCanvasElementForLayoutRebuild(element)) << "queued once";
    Registry::RegisterCanvasElementForLayoutRebuild(quiet);
    Registry::RegisterCanvasElementForLayoutRebuild(second);
    Registry::UnRegisterCanvasElementForRebuild(quiet);
    // This depends on the order of registration: `element` was queued first, so it has noted stage
    // 0 by the time `second` removes it.
    second.unregisters = &element; // hears Prelayout after the first, then takes it out
    EXPECT_FALSE(Registry::IsRebuildingLayout());

    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(element.heard, (std::vector<std::string>{"0r h0"})) << "unregistered during the update";
    EXPECT_EQ(second.heard, (std::vector<std::string>{"0r", "1r", "2r", "complete"}));
    EXPECT_TRUE(quiet.heard.empty());

    element.heard.clear();
    // The forced update already sized the column, so even stage 0 reads 120 now. Two steps run but
    // only one set of entries is expected, which shows that the registration does not carry over
    // to the second.
    Registry::RegisterCanvasElementForLayoutRebuild(element);
    runtime.Step();
    runtime.Step();
    EXPECT_EQ(element.heard, (std::vector<std::string>{"0r h120", "1r h120", "2r h120", "complete"}))
        << "after the layout pass the column holds its rows; a registration serves one update";
}

// The drawn vertices of the last update, as the box they span, and the area their triangles cover.
Engine::Rect DrawnBox(float* area = nullptr) {
    // The limits start inverted and far outside the screen, so the first triangle replaces both.
    Vector2 min(1e9f), max(-1e9f);
    float covered = 0;
    bool any = false;
    for (const auto* group : Builder::Instance().Groups()) {
        const auto& v = group->vertices;
        // Adding 3 on the left avoids subtracting from an unsigned size, which would wrap around
        // for an empty index list.
        for (std::size_t i = 0; i + 3 <= group->indices.size(); i += 3) {
            const Vector2 a(v[group->indices[i]].position), b(v[group->indices[i + 1]].position),
                c(v[group->indices[i + 2]].position);
            // Half the absolute cross product of two edges, so the winding does not matter. A 100
            // x 100 quad adds 5000 for each of its two triangles.
            covered += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
            min = glm::min(min, glm::min(a, glm::min(b, c)));
            max = glm::max(max, glm::max(a, glm::max(b, c)));
            any = true;
        }
    }
    if (area) *area = covered;
    // Without triangles the inverted limits would give a nonsense box, so an empty one is
    // returned, matching the {} of the cases that draw nothing.
    return any ? Engine::Rect(min, max - min) : Engine::Rect();
}

// A masked view in a scale-1 canvas, covering 100..300 on both axes in screen pixels. The
// raycaster and event system are there for HitsAt; the drawing tests need only the canvas and the
// mask.
class Masks : public UiTest {
protected:
    Masks() {
        canvas = &MakeCanvas("canvas");
        canvas->gameObject().AddComponent<Engine::GraphicRaycaster>();
        GameObject::Create("events")->AddComponent<Engine::EventSystem>();
        view = &MakeAt("view", canvas->transform(), {100, 100}, {200, 200});
        mask = view->gameObject().AddComponent<Engine::RectMask2D>();
    }
    // Names of the objects under a screen point, in the order RaycastAll lists them. It asks the
    // current event system directly, so no input event or frame is needed.
    std::vector<std::string> HitsAt(Vector2 p) {
        Engine::PointerEventData data;
        data.position = p;
        std::vector<Engine::RaycastResult> hits;
        Engine::EventSystem::current()->RaycastAll(data, hits);
        std::vector<std::string> names;
        for (const auto& h : hits)
            names.push_back(h.gameObject->Name());
        return names;
    }
    Engine::Canvas* canvas;
    Engine::RectTransform* view;
    Engine::RectMask2D* mask;
};

// `at` is measured from the view's lower-left corner but `drawn` from the screen's, so an uncut
// item at 50 is expected at 100 + 50 = 150.
struct ClipCase {
    Vector2 at, size;
    Engine::Rect drawn; // in screen pixels; empty when nothing is drawn
};
class MaskClipping : public Masks, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(MaskClipping, DrawsOnlyWhatLiesInsideTheMask) {
    MakeAt<Image>("item", *view, GetParam().at, GetParam().size);
    runtime.Step();
    float area = 0;
    const Engine::Rect drawn = DrawnBox(&area);
    EXPECT_NEAR(drawn.x, GetParam().drawn.x, 1e-3f);
    EXPECT_NEAR(drawn.y, GetParam().drawn.y, 1e-3f);
    EXPECT_NEAR(drawn.width, GetParam().drawn.width, 1e-3f);
    EXPECT_NEAR(drawn.height, GetParam().drawn.height, 1e-3f);
    // The box alone would miss a hole or an overlap inside it. Comparing the summed triangle area
    // with width times height catches both.
    EXPECT_NEAR(area, GetParam().drawn.width * GetParam().drawn.height, 1e-2f)
        << "no triangle left out or doubled";
}

// The corner item spans 250..350 on both axes and is cut at 300, leaving 50 x 50. The wide one
// spans 50..350 across and keeps 100..300. The last one begins at y 300, exactly the mask's top
// edge, so what it shares with the mask has no area.
INSTANTIATE_TEST_SUITE_P(
    Items, MaskClipping,
    ::testing::Values(ClipCase{{50, 50}, {100, 100}, {150, 150, 100, 100}}, // inside: as it is
                      ClipCase{{150, 150}, {100, 100}, {250, 250, 50, 50}}, // over a corner: cut
                      ClipCase{{-50, 20}, {300, 20}, {100, 120, 200, 20}},  // wider than the view
                      ClipCase{{210, 0}, {50, 50}, {}},                     // beside it: nothing
                      ClipCase{{100, 200}, {50, 50}, {}}));                 // touching the edge only

// On screen the inner mask covers x 200..400 and y 100..200, and the item x 50..450 and y 50..250,
// larger than either mask's share. With both masks x ends at the view's 300; with the outer one
// disabled it runs on to the inner mask's 400.
TEST_F(Masks, NestedMasksClipToBothAndADisabledMaskClipsNothing) {
    auto& inner = MakeAt("inner", *view, {100, 0}, {200, 100});
    inner.gameObject().AddComponent<Engine::RectMask2D>();
    MakeAt<Image>("item", inner, {-150, -50}, {400, 200});
    runtime.Step();
    Engine::Rect drawn = DrawnBox();
    EXPECT_EQ(drawn, Engine::Rect(200, 100, 100, 100)) << "the part inside both";
    mask->enabled(false);
    runtime.Step();
    EXPECT_EQ(DrawnBox(), Engine::Rect(200, 100, 200, 100)) << "only the inner mask is left";
}

// The item spans x 200..400 and the mask ends at 300, so the right-hand vertices are made by the
// cut. Their colour and texture coordinates have to be interpolated; reusing the old corner's u of
// 1 would squeeze the whole image into the visible half.
TEST_F(Masks, ACutKeepsTheColourAndTextureAlongTheEdge) {
    Image& item = MakeAt<Image>("item", *view, {100, 0}, {200, 100});
    item.color({1, 0, 0, 1});
    runtime.Step();
    const auto* group = Builder::Instance().Groups().front();
    for (const auto& v : group->vertices) {
        EXPECT_EQ(v.color, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
        // The image's texture coordinates run 0..1 over 200 units: the cut at x 300 is half way.
        EXPECT_NEAR(v.uv.x, (v.position.x - 200) / 200, 1e-4f);
    }
}

// The item spans x 250..350, visible up to 300, and `beside` spans 300..400. A tap at 320 lies in
// both rectangles, so only the mask decides whether the item is hit.
TEST_F(Masks, TapsOutsideTheMaskMissWhatItHides) {
    MakeAt<Image>("item", *view, {150, 50}, {100, 100});
    MakeAt<Image>("beside", canvas->transform(), {300, 150}, {100, 100});
    runtime.Step();
    EXPECT_EQ(HitsAt({270, 200}), (std::vector<std::string>{"item"}));
    EXPECT_EQ(HitsAt({320, 200}), (std::vector<std::string>{"beside"})) << "the item's hidden part";
    mask->enabled(false);
    // No frame runs after the mask is disabled, so the raycast has to read its state at once.
    // `beside` comes first because it follows the view among the canvas's children and so lies on
    // top.
    EXPECT_EQ(HitsAt({320, 200}), (std::vector<std::string>{"beside", "item"}));
}

// A 400 x 40 track at the screen's origin, so positions along it are also screen pixels and the
// handle's world corners need no conversion.
class Scrollbars : public UiTest {
protected:
    Scrollbars() {
        canvas = &MakeCanvas("canvas");
        canvas->gameObject().AddComponent<Engine::GraphicRaycaster>();
        GameObject::Create("events")->AddComponent<Engine::EventSystem>();
        Image& track = MakeAt<Image>("track", canvas->transform(), {0, 0}, {400, 40});
        bar = track.gameObject().AddComponent<Engine::Scrollbar>();
        // The handle gets no size of its own, so its width is just the span its anchors are given.
        handle = &MakeAt<Image>("handle", track.rectTransform(), {0, 0}, {0, 0}).rectTransform();
        handle->anchoredPosition(Vector2(0));
        handle->pivot(Vector2(0.5f));
        bar->handleRect(handle);
        subscription = bar->onValueChanged.Subscribe([this](float v) { values.push_back(v); });
    }
    // The handle's left and right edge in the track's space.
    std::pair<float, float> HandleSpan() const {
        // Corners 0 and 2 are diagonal opposites, lower left and upper right, so their x values
        // are the two edges.
        const auto corners = handle->GetWorldCorners();
        return {corners[0].x, corners[2].x};
    }
    // A step follows each event, so press, move and release are handled in separate updates, as
    // with a real finger.
    void Drag(Vector2 from, Vector2 to) {
        input.Push(Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerDown, 0, from));
        runtime.Step();
        input.Push(Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerMove, 0, to));
        runtime.Step();
        input.Push(Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerUp, 0, to));
        runtime.Step();
    }
    Engine::InputSystem input;
    Engine::Canvas* canvas;
    Engine::Scrollbar* bar;
    Engine::RectTransform* handle;
    std::vector<float> values;
    // Declared after `values`, so it is destroyed before the vector its handler writes to.
    Engine::Disposable subscription;
};

// The handle is 400 * size wide and the value places it within the remaining 400 * (1 - size).
// Value 0.5 with size 0.5 gives a width of 200 and a left edge at 0.5 * 200 = 100, hence 100..300.
struct HandleCase {
    Engine::Scrollbar::Direction direction;
    float value, size;
    float left, right;
};
class ScrollbarHandle : public Scrollbars, public ::testing::WithParamInterface<HandleCase> {};

TEST_P(ScrollbarHandle, StandsAtTheValueAndTakesTheSizeShareOfTheTrack) {
    bar->direction(GetParam().direction);
    bar->size(GetParam().size);
    bar->value(GetParam().value);
    runtime.Step();
    EXPECT_NEAR(HandleSpan().first, GetParam().left, 1e-3f);
    EXPECT_NEAR(HandleSpan().second, GetParam().right, 1e-3f);
}

using Direction = Engine::Scrollbar::Direction;
// Value 2 must land where 1 does, as values are clamped. At size 1 no free track is left, so the
// handle fills it whatever the value.
INSTANTIATE_TEST_SUITE_P(Values, ScrollbarHandle,
                         ::testing::Values(HandleCase{Direction::LeftToRight, 0, 0.25f, 0, 100},
                                           HandleCase{Direction::LeftToRight, 1, 0.25f, 300, 400},
                                           HandleCase{Direction::LeftToRight, 0.5f, 0.5f, 100, 300},
                                           HandleCase{Direction::RightToLeft, 0, 0.25f, 300, 400},
                                           HandleCase{Direction::LeftToRight, 2, 0.25f, 300, 400},
                                           HandleCase{Direction::LeftToRight, 0.5f, 1, 0, 400}));

// Setting 0.5 again is silent, -3 is announced as the clamped 0 rather than as given, and a change
// of size is no change of value.
TEST_F(Scrollbars, AnnouncesChangedValuesOnly) {
    bar->value(0.5f);
    bar->value(0.5f);
    bar->value(-3);
    bar->size(0.1f);
    EXPECT_EQ(values, (std::vector<float>{0.5f, 0}));
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(Scrollbars, ADragMovesTheHandleWithTheFingerWhereItTookIt) {
    bar->size(0.25f);
    // Lays the handle out at its new width of 100 before the press, which has to land on it.
    runtime.Step();
    Drag({30, 20}, {180, 20}); // took the handle 30 units from its left edge, moved 150
    ASSERT_FALSE(values.empty());
    // The handle has 400 - 100 = 300 units to travel, so a move of 150 is half the range. The left
    // edge ends at 150, not under the finger at 180, because the grip of 30 units is kept.
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    EXPECT_NEAR(HandleSpan().first, 150, 1e-3f);
    bar->interactable(false);
    // The press again lands on the handle, now at 150..250, so only the lock can keep the value
    // from changing.
    Drag({180, 20}, {380, 20});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f) << "a locked scrollbar does not move";
}

} // namespace
