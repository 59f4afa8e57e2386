// Templates placed inside files of objects: what the copy takes from its entry, references into and
// out of it, nesting, the hooks of the outer file and the refusals.
#include "TestFiles.h"
#include "TestObjects.h"
#include "TestTypes.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>

using AssetsTest::Barrel;
using AssetsTest::Probe;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;
namespace Resources = Engine::Resources;
namespace fs = std::filesystem;

namespace {

const fs::path Fixtures = TANKMERGE_ASSET_FIXTURES;

using TestObjects::CountAllObjects;
using TestObjects::CountObjects;

// Joins the names of the direct children in sibling order, with commas and no spaces, as in
// "Slot,Extra"; an object without children gives an empty string. Deeper levels are left out.
std::string ChildNames(const GameObject& object) {
    std::string names;
    for (const Transform* child : object.transform().Children())
        names += (names.empty() ? "" : ",") + child->gameObject().Name();
    return names;
}

// Throws on a path that leads nowhere, so a broken fixture fails with the path in its message
// instead of a null dereference. The reference lets callers compare addresses, which is how these
// tests check where a reference points.
Transform& At(const GameObject& root, const std::string& path) {
    Transform* found = root.transform().Find(path);
    if (!found) throw std::runtime_error("no " + path + " under " + root.Name());
    return *found;
}

// Goes through At, so a wrong path and a missing component fail with different messages.
template <class T> T& Of(const GameObject& root, const std::string& path) {
    T* found = At(root, path).gameObject().GetComponent<T>();
    if (!found) throw std::runtime_error("no component on " + path);
    return *found;
}

// ---- What the copy's root takes from its entry and what it keeps of the template (Nested/Cell:
// inactive, layer 2, tag "Finish", at (1, 2, 3) scaled 2, a Probe "cell", a child Slot whose Barrel
// has heat 1).
struct Placement {
    // Becomes the end of the generated test's name, so it must be unique in the suite and made of
    // letters and digits.
    const char* name;
    const char* entry; // the one child of the file's root
    // A placed copy takes the entry's name or the template's, without the "(Clone)" that
    // Instantiate adds.
    const char* copyName;
    bool active;
    int layer;
    const char* tag;
    Vector3 position;
    Vector3 scale;
    // Written as ChildNames returns it, so the order counts: extra children come after the
    // template's own.
    const char* children;
    const char* label; // of the root's Probe
    float slotHeat;
    float rootHeat; // of a Barrel the entry adds to the root; -1: none
};

class PlacementRules : public ::testing::TestWithParam<Placement> {
protected:
    PlacementRules() {
        // copy_file does not create missing folders, so Nested has to exist first. The template is
        // copied here because the root of this test is the temporary folder, where the entry's
        // "Nested/Cell" must be found.
        fs::create_directories(folder.Path() / "Nested");
        fs::copy_file(Fixtures / "Nested" / "Cell.json", folder.Path() / "Nested" / "Cell.json");
        // Wraps the entry as the single child of a Holder, so the same reading path serves each
        // case and the copy is child 0 of what is loaded.
        TestFiles::WriteFile(folder.Path() / "Case.json",
                             std::string(R"({"objects": [{"name": "Holder", "children": [)") +
                                 GetParam().entry + "]}]}");
        Resources::Root(folder.Path());
    }
    // The root is shared by all tests in the process, and this body runs before the temporary
    // folder is destroyed, so the root does not outlast the folder it names.
    ~PlacementRules() override { Resources::Root(Fixtures); }
    TestFiles::TempFolder folder;
    Engine::Runtime runtime;
};

TEST_P(PlacementRules, CopyTakesWhatItsEntryGivesAndKeepsTheRest) {
    const Placement& p = GetParam();
    GameObject* holder = Resources::Load<GameObject>("Case");
    ASSERT_NE(holder, nullptr);
    // The copy is fetched by index below, so a dropped or doubled entry has to stop the test here.
    ASSERT_EQ(holder->transform().childCount(), 1);
    const GameObject& copy = holder->transform().GetChild(0)->gameObject();
    EXPECT_EQ(copy.Name(), p.copyName);
    EXPECT_EQ(copy.activeSelf(), p.active);
    EXPECT_EQ(copy.layer(), p.layer);
    EXPECT_EQ(copy.tag(), p.tag);
    EXPECT_EQ(copy.transform().localPosition(), p.position);
    EXPECT_EQ(copy.transform().localScale(), p.scale);
    // The 90 degrees about y come from the template. They must survive even where the entry gives
    // a transform, since such an entry replaces just the members it names. The angle is compared
    // with a tolerance because of rounding.
    EXPECT_NEAR(
        Engine::Quaternions::Angle(copy.transform().localRotation(), Engine::Quaternions::Euler(0, 90, 0)),
        0.0f, 1e-2f)
        << "no entry here gives a rotation";
    EXPECT_EQ(ChildNames(copy), p.children);
    EXPECT_EQ(copy.GetComponent<Probe>()->label, p.label);
    EXPECT_FLOAT_EQ(Of<Barrel>(copy, "Slot").heat, p.slotHeat);
    // Cell has no Barrel on its root, so one found here was added by the entry. -1 stands for
    // none, which a case can tell from the added Barrel's heat of 4.
    const Barrel* rootBarrel = copy.GetComponent<Barrel>();
    EXPECT_EQ(rootBarrel ? rootBarrel->heat : -1.0f, p.rootHeat);

    // Holds for the overriding cases as well: changing the label or the heat must leave the other
    // fields of that component as the template set them.
    EXPECT_EQ(copy.GetComponent<Probe>()->target, &At(copy, "Slot"))
        << "the template's references stay inside";
    EXPECT_EQ(Of<Barrel>(copy, "Slot").muzzle, &At(copy, "Slot/Pin"));
    // Loading gives the kept template again, so an override or extra child that had been written
    // into it instead of the copy would show up in these checks.
    const GameObject* cell = Resources::Load<GameObject>("Nested/Cell");
    EXPECT_EQ(cell->GetComponent<Probe>()->label, "cell") << "the template itself is untouched";
    EXPECT_FLOAT_EQ(Of<Barrel>(*cell, "Slot").heat, 1);
    EXPECT_EQ(ChildNames(*cell), "Slot");
}

// The extra component goes on the copy's root, where rootHeat looks for it, and not on Slot, which
// has a Barrel of its own.
constexpr const char* WithExtras =
    R"({"template": "Nested/Cell", "children": [{"name": "Extra"}, {"name": "More"}],
    "components": [{"class": "AssetsTest.Barrel", "heat": 4}]})";
// An empty path means the copy's root; the class then picks the component, and the fields listed
// replace the template's values.
constexpr const char* OverridingTheRoot = R"({"template": "Nested/Cell",
    "overrides": [{"path": "", "class": "AssetsTest.Probe", "fields": {"label": "third"}}]})";
constexpr const char* OverridingAChild = R"({"template": "Nested/Cell",
    "overrides": [{"path": "Slot", "class": "AssetsTest.Barrel", "fields": {"heat": 9}}]})";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Entries, PlacementRules,
    ::testing::Values(
        Placement{"KeepsAll", R"({"template": "Nested/Cell"})",
                  "Cell", false, 2, "Finish", {1, 2, 3}, {2, 2, 2}, "Slot", "cell", 1, -1},
        Placement{"TakesName", R"({"template": "Nested/Cell", "name": "Cell_3"})",
                  "Cell_3", false, 2, "Finish", {1, 2, 3}, {2, 2, 2}, "Slot", "cell", 1, -1},
        Placement{"TakesActiveLayerTag",
                  R"({"template": "Nested/Cell", "active": true, "layer": 5, "tag": "Player"})",
                  "Cell", true, 5, "Player", {1, 2, 3}, {2, 2, 2}, "Slot", "cell", 1, -1},
        Placement{"TakesGivenTransformMembersOnly",
                  R"({"template": "Nested/Cell", "transform": {"position": [7, 0, 0]}})",
                  "Cell", false, 2, "Finish", {7, 0, 0}, {2, 2, 2}, "Slot", "cell", 1, -1},
        Placement{"AddsChildrenAndComponents", WithExtras,
                  "Cell", false, 2, "Finish", {1, 2, 3}, {2, 2, 2}, "Slot,Extra,More", "cell", 1, 4},
        Placement{"OverridesTheRoot", OverridingTheRoot,
                  "Cell", false, 2, "Finish", {1, 2, 3}, {2, 2, 2}, "Slot", "third", 1, -1},
        Placement{"OverridesAChild", OverridingAChild,
                  "Cell", false, 2, "Finish", {1, 2, 3}, {2, 2, 2}, "Slot", "cell", 9, -1}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- The fixture level: Level > Grid (a template placing Cell_1 and Cell_2) > Cell, a Cell
// "Lone" with an extra child, component and override, and a Column referring into the copies.
class PlacedTemplates : public ::testing::Test {
protected:
    PlacedTemplates() {
        // The root is set again for each test, as it is process-wide and another fixture may have
        // moved it. The journal is emptied for the same reason.
        Resources::Root(Fixtures);
        Probe::Journal().clear();
    }
    Engine::Runtime runtime;
};

// The references of the level, checked on `level` (the template or an instance of it).
void ExpectLevelReferences(const GameObject& level) {
    // Both sides of each comparison are looked up under the same level and compared by address. An
    // instance whose reference still led to the template would therefore fail, although the names
    // and values there are equal.
    const Barrel& column = Of<Barrel>(level, "Column");
    EXPECT_EQ(column.twin, &Of<Barrel>(level, "Grid/Cell_2/Slot")) << "into a copy";
    EXPECT_EQ(column.muzzle, &At(level, "Grid/Cell_1/Slot/Pin")) << "into a copy placed in a copy";
    EXPECT_EQ(Of<Probe>(level, "Column").target, &At(level, "Lone/Extra")) << "into an extra child";
    EXPECT_EQ(Of<Barrel>(level, "Lone").muzzle, &At(level, "Column")) << "out of an extra component";
    // The override sets the twin of Lone's Slot, and the next line shows that the muzzle in the
    // same Barrel, which comes from the template, was kept.
    EXPECT_EQ(Of<Barrel>(level, "Lone/Slot").twin, &column) << "out of an override";
    EXPECT_EQ(Of<Barrel>(level, "Lone/Slot").muzzle, &At(level, "Lone/Slot/Pin")) << "the template's own";
    EXPECT_EQ(Of<Probe>(level, "Grid/Cell_1").target, &At(level, "Grid/Cell_1/Slot"));
    EXPECT_EQ(Of<Probe>(level, "Grid/Cell_2").target, &At(level, "Grid/Cell_2/Slot"));
}

TEST_F(PlacedTemplates, ReferencesReachIntoAndOutOfCopiesAndFollowEveryInstance) {
    GameObject* level = Resources::Load<GameObject>("Nested/Level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(ChildNames(*level), "Grid,Lone,Column");
    EXPECT_EQ(ChildNames(At(*level, "Lone").gameObject()), "Slot,Extra");
    // The template has heat 1; the 3 is the override's.
    EXPECT_FLOAT_EQ(Of<Barrel>(*level, "Lone/Slot").heat, 3);
    ExpectLevelReferences(*level);

    // The template was checked first, so a failure from here on lies in copying the level and not
    // in reading it.
    GameObject* instance = Engine::Instantiate(*level);
    ExpectLevelReferences(*instance);
    EXPECT_EQ(Of<Barrel>(*instance, "Column").twin, &Of<Barrel>(*instance, "Grid/Cell_2/Slot"))
        << "not the template's";
}

TEST_F(PlacedTemplates, TemplatesNestTwoDeepEachCopyItsOwn) {
    const GameObject* grid = Resources::Load<GameObject>("Nested/Grid");
    GameObject* level = Resources::Load<GameObject>("Nested/Level");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(level, nullptr);
    const GameObject& placedGrid = At(*level, "Grid").gameObject();
    // A placed template is a copy of its own, not the loaded Grid hung into the level, which could
    // have just one parent.
    EXPECT_NE(&placedGrid, grid);
    EXPECT_EQ(ChildNames(placedGrid), "Cell_1,Cell_2");
    // Cell is inactive in its own file, so being active here comes from the Grid's entry and has
    // passed through two placements.
    EXPECT_TRUE(At(placedGrid, "Cell_1").gameObject().activeSelf());
    EXPECT_EQ(At(placedGrid, "Cell_2").localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(Of<Probe>(placedGrid, "Cell_1").label, "cell");
    EXPECT_EQ(Of<Probe>(placedGrid, "Cell_2").label, "second") << "the Grid's override, carried along";
    // The Grid itself and two cells of three objects each, Cell, Slot and Pin: 1 + 2 * 3 = 7.
    EXPECT_EQ(CountObjects(placedGrid), 7);
    const Barrel& gridBarrel = *placedGrid.GetComponent<Barrel>();
    EXPECT_EQ(gridBarrel.twin, &Of<Barrel>(placedGrid, "Cell_2/Slot"));
    EXPECT_EQ(gridBarrel.muzzle, &At(placedGrid, "Cell_1/Slot/Pin"));
    // Checked last: placing the Grid in the level must not turn the references of the loaded Grid
    // towards the copy.
    EXPECT_EQ(grid->GetComponent<Barrel>()->twin, &Of<Barrel>(*grid, "Cell_2/Slot"))
        << "the Grid template keeps its own";
}

TEST_F(PlacedTemplates, HooksRunOnlyOnceTheWholeOuterObjectExists) {
    GameObject* level = Resources::Load<GameObject>("Nested/Level");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(Probe::Journal().empty()) << "reading places copies without waking them";

    GameObject* instance = Engine::Instantiate(*level);
    const auto& journal = Probe::Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cell.Awake"), 1) << "Cell_1; Lone is inactive";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "second.Awake"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "column.Awake"), 1);
    // Three active Probes with Awake and OnEnable each make 6. No frame has run, so there is no
    // Start yet, and the inactive Lone adds nothing.
    EXPECT_EQ(journal.size(), 6u);
    // 3 is the number of the level's own children, Grid, Lone and Column. A cell deep in the Grid
    // sees it as well, so even the innermost copies wait until the outermost object is complete.
    for (const char* path : {"Grid/Cell_1", "Grid/Cell_2", "Column"})
        EXPECT_EQ(Of<Probe>(*instance, path).childrenSeenInAwake, 3)
            << path << " woke before the level was whole";
    // -1 is the value of a Probe whose Awake has not run.
    EXPECT_EQ(Of<Probe>(*instance, "Lone").childrenSeenInAwake, -1);
}

TEST_F(PlacedTemplates, SceneWakesItsPlacedCopiesWithTheRest) {
    // Verify takes the file name with its extension and leaves no hook behind; LoadScene takes the
    // bare scene name and is the call that wakes the objects.
    EXPECT_NO_THROW(Resources::Verify("Scenes/Placed.json"));
    EXPECT_TRUE(Probe::Journal().empty());
    Engine::SceneManager::LoadScene("Placed");
    GameObject* level = GameObject::Find("Level");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(GameObject::Find("After"), nullptr);
    ExpectLevelReferences(*level);
    EXPECT_EQ(Of<Probe>(*level, "Grid/Cell_1").childrenSeenInAwake, 3);
    // The same 6 as for an instance of the level: the copies woke once with the scene, and not a
    // second time from being placed.
    EXPECT_EQ(Probe::Journal().size(), 6u);
}

// ---- Refusals: one AssetError, the same from Load and Verify, nothing of the file kept, no hook.
struct Refused {
    const char* name;
    // Given without extension, as Load expects it; the test adds ".json" for Verify.
    const char* path;
    // Compared with the whole text, so a change of wording in the reader has to be made here too.
    const char* message;
};

// Takes the parameter through WithParamInterface because PlacedTemplates is already a
// testing::Test.
class RefusedPlacements : public PlacedTemplates, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedPlacements, AreOneAssetErrorFromLoadAndVerify) {
    ASSERT_NE(Resources::Load<GameObject>("Nested/Cell"), nullptr); // placed by several: kept once read
    // Loaded as a plain Object because it is not a GameObject. The case that places it by mistake
    // would otherwise read it for the first time and raise the count of objects.
    ASSERT_NE(Resources::Load<Engine::Object>("Configs/TurretConfig"), nullptr);
    // Taken after the valid templates are read, so that any growth must come from the refused
    // file.
    const int before = CountAllObjects(runtime);
    // Load goes first, so Verify meets a file whose reading has already failed once and still has
    // to refuse it with the same message.
    for (bool verify : {false, true}) {
        try {
            if (verify)
                Resources::Verify(std::string(GetParam().path) + ".json");
            else
                Resources::Load<GameObject>(GetParam().path);
            // Reached when neither call threw. It records a failure without throwing, so the
            // handler below does not run and the count is still checked.
            ADD_FAILURE() << "accepted " << GetParam().path;
        } catch (const Engine::AssetError& e) {
            EXPECT_EQ(std::string(e.what()), GetParam().message) << (verify ? "Verify" : "Load");
        }
        EXPECT_EQ(CountAllObjects(runtime), before) << "nothing half-read stays";
    }
    EXPECT_TRUE(Probe::Journal().empty());
}

// A message opens with the file and the place in it where the fault lies, which need not be the
// file asked for; "placed from" then leads back to that one. For the cycle, CycleA places CycleB,
// whose entry names CycleA again, so the fault is reported in CycleB with the chain A > B > A.
// Override paths reach the template's own children and not the entry's extras, and an override
// needs a component that is already there.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, RefusedPlacements,
    ::testing::Values(
        Refused{"Missing", "Broken/PlaceMissing",
                "fixtures/Broken/PlaceMissing.json: /objects/0/children/1/template: a template to place, but "
                "there is no \"Nested/Nothing\""},
        Refused{"Cycle", "Broken/CycleA",
                "fixtures/Broken/CycleB.json: /objects/0/children/0/template: a template that does not place "
                "itself, but \"Broken/CycleA\" is being read: fixtures/Broken/CycleA.json > "
                "fixtures/Broken/CycleB.json > fixtures/Broken/CycleA.json (placed from "
                "fixtures/Broken/CycleA.json: /objects/0/template)"},
        Refused{
            "PlacesItself", "Broken/PlacesItself",
            "fixtures/Broken/PlacesItself.json: /objects/0/children/0/children/0/template: a template that "
            "does not place itself, but \"Broken/PlacesItself\" is being read: "
            "fixtures/Broken/PlacesItself.json > fixtures/Broken/PlacesItself.json"},
        Refused{"NotATemplate", "Broken/PlaceConfig",
                "fixtures/Broken/PlaceConfig.json: /objects/0/template: a template to place, but "
                "\"Configs/TurretConfig\" is a TurretConfig"},
        Refused{"BrokenTemplate", "Broken/PlaceBroken",
                "fixtures/Broken/WrongType.json: /objects/0/children/0/components/0/heat: expected a number, "
                "got \"far\" (placed from fixtures/Broken/PlaceBroken.json: /objects/0/children/0/template)"},
        Refused{"UnknownMember", "Broken/PlaceUnknownMember",
                "fixtures/Broken/PlaceUnknownMember.json: /objects/0/position: unknown member \"position\" "
                "(expected template, name, active, layer, tag, transform, components, children, overrides)"},
        Refused{"OverridePathNotFound", "Broken/OverrideNoPath",
                "fixtures/Broken/OverrideNoPath.json: /objects/0/overrides/0/path: expected a path of child "
                "names below the copy's root (\"\" for the root), got \"Slot/Nope\""},
        Refused{
            "OverridePathIsAnExtraChild", "Broken/OverrideExtraChild",
            "fixtures/Broken/OverrideExtraChild.json: /objects/0/overrides/0/path: expected a path of child "
            "names below the copy's root (\"\" for the root), got \"Extra\""},
        Refused{"OverrideClassNotFound", "Broken/OverrideNoClass",
                "fixtures/Broken/OverrideNoClass.json: /objects/0/overrides/0/class: expected the class of a "
                "component that \"\" has in the copy, got \"AssetsTest.Barrel\""},
        Refused{
            "OverrideFieldOfTheWrongType", "Broken/OverrideBadField",
            "fixtures/Broken/OverrideBadField.json: /objects/0/children/0/overrides/1/fields/heat: expected "
            "a number, got \"far\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Verifying a scene must go into the templates it places: the scene's own entry is well formed,
// and the fault lies in the file of the template.
TEST_F(PlacedTemplates, SceneVerifyReadsTheTemplatesItPlaces) {
    try {
        Resources::Verify("Scenes/PlacesBroken.json");
        // FAIL returns from the test, so the check for leftovers below is reached through the
        // handler alone.
        FAIL() << "accepted";
    } catch (const Engine::AssetError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "fixtures/Broken/WrongType.json: /objects/0/children/0/components/0/heat: expected a number, "
            "got \"far\" (placed from fixtures/Scenes/PlacesBroken.json: /objects/1/template)");
    }
    // The broken entry is at index 1, so reading had begun; no object called "Before" may be left
    // in the running scene.
    EXPECT_EQ(GameObject::Find("Before"), nullptr);
}

} // namespace
