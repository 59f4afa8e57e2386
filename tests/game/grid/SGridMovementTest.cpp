// Drag and tap on the merge grid: the drop decision, the merge rule, selection and its overlays,
// the drag bounds, the round's end during a drag and the wait for a level's cells.
#include "GridFixture.h"

#include "app/Configs/ItemVisualConfig.h"
#include "engine/assets/Instantiate.h"
#include "engine/input/Input.h"
#include "game/grid/CItem.h"
#include "game/grid/CTank.h"

namespace {

using Quarvin::Ostrand::DataContainers::ESpawnContext;
using ETankType = Quarvin::Ostrand::DataContainers::ETankType;

using TestSupport::Tank;

// Gives the tests a loaded grid of twelve cells and records each merge and move event as a cell
// id, in the order they fire.
class MovementTest : public TestSupport::GridTest {
protected:
    void SetUp() override {
        Store(R"({"otPriceId":0,"aoePriceId":0,"cellData":[]})");
        StartGrid();
        LoadLevel();
        // Subscribes to the level that is current now; events of a level built later would not
        // reach these lists.
        level->ItemMerged.Subscribe([this](const Engine::Ref<CCell>& c) { merged.push_back(c->id); });
        level->ItemMoved.Subscribe([this](const Engine::Ref<CCell>& c) { moved.push_back(c->id); });
    }
    // Places the tanks and then clears the recorded pulses, so that a test counts only those
    // caused by its own gesture.
    void Setup(const std::vector<Tank>& tanks) {
        for (const Tank& t : tanks)
            Put(t.id, t.type, t.lvl);
        pulses->Clear();
    }
    // The tank of the cell stands in its own container, at its origin.
    bool AtHome(int id) const {
        // The item is tested first, which makes an empty cell count as not at home and guards the
        // accesses after it. The position is checked as well as the parent, since a tank can hang
        // in the right container and still stand away from it.
        const CCell& cell = CellAt(id);
        return cell.item && cell.item->tr->parent() == cell.container.Get() &&
               Engine::Vectors::Distance(cell.item->tr->position(), cell.container->position()) < 1e-4f;
    }
    bool Shown(const Engine::Ref<Engine::Renderer>& overlay) const {
        return overlay->gameObject().activeSelf();
    }

    std::vector<int> merged, moved;
};

enum class Gesture { Drag, Tap, TapThenTap };
// One row of the drop table. The defaults describe a drop without effect, with no event and no
// pulse, so such rows stop after the expected tanks. Rows fill the fields by position, so a new
// field belongs at the end.
struct DropCase {
    const char* name;
    std::vector<Tank> before;
    Gesture gesture;
    int from, to;
    // Compared as an ordered list; the rows name the tanks by rising cell id.
    std::vector<Tank> after;
    std::vector<int> merged = {}, moved = {};
    int pulses = 0;
    // Number of ot templates kept, and thereby the highest ot level: with 2, tanks at level 2 can
    // no longer merge.
    int otTemplates = 8;
    std::vector<int> reserved = {};
};
// GoogleTest finds this by argument type and prints the name of a row instead of its raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}
class DropRule : public MovementTest, public ::testing::WithParamInterface<DropCase> {};

// Runs one row: limits the templates, reserves cells, places the tanks, performs the gesture, and
// compares grid, events and pulses. The state of the movement is checked too, since a tank left
// chosen or a tap count above 0 would change the meaning of the next touch.
TEST_P(DropRule, DecidesByTheCellUnderTheFinger) {
    const DropCase& c = GetParam();
    config->ItemVisualConfig()->otItems.resize(c.otTemplates);
    for (int id : c.reserved)
        CellAt(id).reserved.Value(true);
    Setup(c.before);
    switch (c.gesture) {
    case Gesture::Drag:
        Drag(c.from, c.to);
        break;
    // A single tap uses only the starting cell; the target of the row is ignored.
    case Gesture::Tap:
        Tap(c.from);
        break;
    case Gesture::TapThenTap:
        Tap(c.from);
        Tap(c.to);
        break;
    }
    Frames(1);
    EXPECT_EQ(Occupied(), c.after);
    EXPECT_EQ(merged, c.merged);
    EXPECT_EQ(moved, c.moved);
    EXPECT_EQ(static_cast<int>(pulses->Pulses().size()), c.pulses);
    EXPECT_EQ(movement->inputTaps, 0) << "every drop but a selecting tap ends idle";
    EXPECT_FALSE(movement->chosenItem);
    for (const Tank& t : c.after)
        EXPECT_TRUE(AtHome(t.id)) << "cell " << t.id;
    EXPECT_EQ(Failures(), 0);
}

const Tank ot2a{0, ETankType::ot, 2}, ot2b{1, ETankType::ot, 2};
// Equal and MaximumLevel place the same tanks and differ only in the template count, 8 against 2,
// so only the first merges. In the double tap on cell 1 both cell 2 and cell 10 are partners: the
// farther tank is used, cell 10 is reported as moved and cell 1 as merged, and cell 2 keeps its
// tank.
INSTANTIATE_TEST_SUITE_P(
    Rows, DropRule,
    ::testing::Values(
        DropCase{"Equal", {ot2a, ot2b}, Gesture::Drag, 0, 1, {{1, ETankType::ot, 3}}, {1}, {}, 1},
        DropCase{"DifferentKind",
                 {ot2a, {1, ETankType::aoe, 2}},
                 Gesture::Drag,
                 0,
                 1,
                 {ot2a, {1, ETankType::aoe, 2}}},
        DropCase{"DifferentLevel",
                 {ot2a, {1, ETankType::ot, 3}},
                 Gesture::Drag,
                 0,
                 1,
                 {ot2a, {1, ETankType::ot, 3}}},
        DropCase{"MaximumLevel", {ot2a, ot2b}, Gesture::Drag, 0, 1, {ot2a, ot2b}, {}, {}, 0, 2},
        DropCase{"OntoItself", {ot2a, ot2b}, Gesture::Drag, 0, 0, {ot2a, ot2b}},
        DropCase{"OntoAnEmptyCell", {ot2a}, Gesture::Drag, 0, 5, {{5, ETankType::ot, 2}}, {}, {5}},
        DropCase{"OntoAReservedCell", {ot2a}, Gesture::Drag, 0, 5, {ot2a}, {}, {}, 0, 8, {5}},
        DropCase{"TapThenAnEqualTank",
                 {ot2a, {3, ETankType::ot, 2}},
                 Gesture::TapThenTap,
                 0,
                 3,
                 {{3, ETankType::ot, 3}},
                 {3},
                 {},
                 1},
        DropCase{"TapThenAnEmptyCell", {ot2a}, Gesture::TapThenTap, 0, 7, {{7, ETankType::ot, 2}}, {}, {7}},
        DropCase{"TapThenAnotherKind",
                 {ot2a, {3, ETankType::aoe, 2}},
                 Gesture::TapThenTap,
                 0,
                 3,
                 {ot2a, {3, ETankType::aoe, 2}}},
        DropCase{"DoubleTapMergesTheFarthest",
                 {ot2b, {2, ETankType::ot, 2}, {10, ETankType::ot, 2}},
                 Gesture::TapThenTap,
                 1,
                 1,
                 {{1, ETankType::ot, 3}, {2, ETankType::ot, 2}},
                 {1},
                 {10},
                 1},
        DropCase{"DoubleTapWithoutAPartner", {ot2b}, Gesture::TapThenTap, 1, 1, {ot2b}},
        DropCase{"TapAtTheHighestLevel", {ot2a}, Gesture::Tap, 0, 0, {ot2a}, {}, {}, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovementTest, AMergeRaisesTheTargetEmptiesTheStartAndSavesBoth) {
    Setup({ot2a, ot2b});
    Drag(0, 1);
    EXPECT_EQ(CellAt(1).spawnContext, ESpawnContext::merged);
    // The emptied cell goes back to none, not to ot, although unused cells of a fresh grid read as
    // ot.
    EXPECT_EQ(CellAt(0).type, ETankType::none);
    EXPECT_EQ(CellAt(0).spawnContext, ESpawnContext::none);
    // Nothing here calls SaveGridData, so the merge itself has to write the grid. The text holds
    // cell 1 at level 3 and no entry for the emptied cell 0.
    EXPECT_EQ(Stored(), R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":1,"lvl":3,"type":0}]})");
    EXPECT_EQ(CellAt(1).tank->stats.Value().lvl, 3);
}

TEST_F(MovementTest, AMoveKeepsTheSpawnContextOfTheReceivingCell) {
    Setup({ot2a});
    // Set by hand before the drop, so that a move that wrote a context of its own would show.
    CellAt(5).spawnContext = ESpawnContext::chestAppear;
    Drag(0, 5);
    EXPECT_EQ(CellAt(5).spawnContext, ESpawnContext::chestAppear);
    EXPECT_TRUE(pulses->Pulses().empty());
}

// Cell 3 is equal to the tapped tank and gets the merge overlay, cell 4 has the same level but
// another kind and does not, and the tapped cell shows the selection only. The count of 1 with a
// chosen tank at home is the state a second tap builds on.
TEST_F(MovementTest, ATapSelectsTheTankAndShowsItsPartners) {
    Setup({ot2a, {3, ETankType::ot, 2}, {4, ETankType::aoe, 2}});
    Tap(0);
    EXPECT_EQ(movement->inputTaps, 1);
    EXPECT_TRUE(movement->tapSelf);
    EXPECT_TRUE(Shown(CellAt(0).selectedRenderer));
    EXPECT_FALSE(Shown(CellAt(0).canMergeRenderer));
    EXPECT_TRUE(Shown(CellAt(3).canMergeRenderer));
    EXPECT_FALSE(Shown(CellAt(4).canMergeRenderer));
    EXPECT_TRUE(AtHome(0));

    Tap(9); // an empty cell: the selected tank moves there, and every overlay goes
    EXPECT_EQ(Occupied(),
              (std::vector<Tank>{{3, ETankType::ot, 2}, {4, ETankType::aoe, 2}, {9, ETankType::ot, 2}}));
    for (const auto& cell : level->grid->cells) {
        EXPECT_FALSE(Shown(cell->selectedRenderer));
        EXPECT_FALSE(Shown(cell->canMergeRenderer));
    }
}

TEST_F(MovementTest, ADraggedTankFollowsTheFingerInsideTheGridAndHighlightsTheCellBelow) {
    Setup({{4, ETankType::ot, 1}});
    // The finger goes down on the tank and then moves in steps without lifting, so the tank stays
    // in its cell's data while it follows.
    Press(ScreenOf(4));
    Hold(ScreenOf(4) + Engine::Vector2(0, 30));
    Hold(ScreenOf(5));
    const Engine::Vector3 overFive = CellAt(4).item->tr->position();
    // The tolerance is well below the 1.8 between two columns, so the tank cannot be over a
    // neighbouring cell and still pass.
    EXPECT_NEAR(overFive.x, CellAt(5).tr->position().x, 0.3f);
    EXPECT_NEAR(overFive.y, 0.5f, 1e-4f) << "yOffset above the cell";
    EXPECT_TRUE(Shown(CellAt(5).highlightRenderer));
    EXPECT_FALSE(Shown(CellAt(4).highlightRenderer));

    Hold(Engine::Vector2(1079, 1900)); // far off the grid: the tank stops at its bounds
    const Engine::Vector3 atBounds = CellAt(4).item->tr->position();
    // The bounds are the positions of the corner cells: x 1.8 and z 0 at cell 2, x -1.8 and z -5.4
    // at cell 9.
    EXPECT_NEAR(atBounds.x, 1.8f, 1e-4f);
    EXPECT_NEAR(atBounds.z, 0.0f, 1e-4f);
    Hold(Engine::Vector2(0, 0));
    const Engine::Vector3 otherCorner = CellAt(4).item->tr->position();
    EXPECT_NEAR(otherCorner.x, -1.8f, 1e-4f);
    EXPECT_NEAR(otherCorner.z, -5.4f, 1e-4f);
    // The tank is held at the corner over cell 9, so the release moves it there instead of sending
    // it home.
    Release(Engine::Vector2(0, 0));
    EXPECT_EQ(Occupied(), (std::vector<Tank>{{9, ETankType::ot, 1}})) << "dropped over the corner cell";
}

TEST_F(MovementTest, TheRoundsEndDuringADragSendsTheTankHomeAndSwitchesTheFingerOff) {
    Setup({ot2a});
    game->OnRoundStarted.Execute();
    EXPECT_TRUE(input->IsEnabled.Value());
    Press(ScreenOf(0));
    Hold(ScreenOf(5));
    // Makes sure the tank has really left its cell; otherwise finding it at home after the round's
    // end would prove nothing.
    EXPECT_FALSE(AtHome(0));
    game->GameplayEnded.Execute(true);
    EXPECT_TRUE(AtHome(0));
    EXPECT_FALSE(input->IsEnabled.Value());
    // The drag is closed like a finished drop, so the first touch of the next round does not count
    // as a second tap.
    EXPECT_EQ(movement->inputTaps, 0);
    game->GameplayEnded.Execute(false);
    game->OnRoundStarted.Execute();
    EXPECT_TRUE(input->IsEnabled.Value()) << "only a round's first result switches it off";
}

// The third press arrives while the second is still open, so the count reaches 3 where a normal
// double tap has 2. Cell 1 holds an equal tank, yet the release merges nothing: both tanks stay,
// the chosen one is at home and the count returns to 0.
TEST_F(MovementTest, ALostTouchEndNeverMergesATankWithItself) {
    Setup({ot2a, ot2b});
    Press(ScreenOf(0));
    Release(ScreenOf(0)); // selected
    Press(ScreenOf(0));   // the second touch, whose end is lost over the interface
    Press(ScreenOf(0));
    EXPECT_EQ(movement->inputTaps, 3);
    Release(ScreenOf(0));
    Frames(1);
    EXPECT_EQ(Occupied(), (std::vector<Tank>{ot2a, ot2b}));
    EXPECT_TRUE(AtHome(0));
    EXPECT_EQ(movement->inputTaps, 0);
}

TEST_F(MovementTest, ATouchWhileTwoFingersAreDownPicksNothing) {
    Setup({ot2a});
    // Multi-touch has to be on for the second finger to count. It is a global setting, so it is
    // switched off again right after the press to keep it from reaching other tests.
    Engine::Input::multiTouchEnabled(true);
    // This finger goes down first, so two are already counted when the press on the tank is
    // handled.
    fingers.Push(Engine::InputEvent::Pointer(Engine::InputEvent::Kind::PointerDown, 1, ScreenOf(11)));
    Press(ScreenOf(0));
    Engine::Input::multiTouchEnabled(false);
    EXPECT_EQ(Engine::Input::touchCount(), 2);
    EXPECT_FALSE(movement->chosenItem);
    EXPECT_EQ(movement->inputTaps, 0);
}

TEST_F(MovementTest, AChestsTankOnItsWayIsNotPicked) {
    // The flying tank of a chest: a player tank under its landing cell, standing on no cell yet.
    auto* flying = Engine::Instantiate(*config->ItemVisualConfig()->otItems[0], CellAt(4).tr.Get());
    // The tank belongs to the player's side, so its side cannot be the reason it is left alone.
    flying->GetComponent<Quarvin::Pavrel::Components::CTank>()->side.Value(
        Quarvin::Ostrand::DataContainers::ESide::player);
    CellAt(4).reserved.Value(true);
    Frames(1);
    Press(ScreenOf(4));
    EXPECT_FALSE(movement->chosenItem);
    EXPECT_EQ(movement->inputTaps, 0);
    Release(ScreenOf(4));
    // The tank still hangs directly under the cell and not in its container, so neither press nor
    // release has touched it.
    EXPECT_EQ(flying->tr->parent(), CellAt(4).tr.Get());
}

TEST_F(MovementTest, TheCellsOfALevelAreAnnouncedOnceAllHaveRegistered) {
    EXPECT_TRUE(level->CanLoadUnits.Value());
    // The limits of dragging come from the cells' local positions, lowest and highest, so they are
    // known only once the cells are.
    EXPECT_EQ(movement->_limitationsMin, CellAt(9).tr->localPosition()) << "the back left cell";
    EXPECT_EQ(movement->_limitationsMax, CellAt(2).tr->localPosition()) << "the front right cell";

    // A second level whose last cell is switched on a frame later than the rest.
    UnloadLevel();
    CLevelData* next = BuildLevel({{0, 0, 1}, {2, 0, 1}, {4, 0, 1}});
    // The cell is switched off before the level is announced, so it cannot register with the other
    // two.
    CCell* late = next->grid->cells[2].Get();
    late->enabled(false);
    Announce();
    Frames(3);
    EXPECT_FALSE(next->CanLoadUnits.Value()) << "two of three cells";
    // The warning comes once, although the wait lasts for three frames.
    EXPECT_EQ(Warnings("2 of the grid's 3 cells have registered"), 1);
    // The wait is still running, so the late cell completes the three and the level is announced
    // without a second call.
    late->enabled(true);
    Frames(3);
    EXPECT_TRUE(next->CanLoadUnits.Value());
    // The limits now belong to the new level. Its cells share one row, so the lowest and highest z
    // are both 1.
    EXPECT_EQ(movement->_limitationsMin, Engine::Vector3(0, 0, 1));
    EXPECT_EQ(movement->_limitationsMax, Engine::Vector3(4, 0, 1));
}

} // namespace
