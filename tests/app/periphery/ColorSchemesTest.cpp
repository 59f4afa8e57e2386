// The colour schemes on the game scene: the pick rules over real rounds, the targets that are
// recoloured and those that are not, the captured defaults, and configurations that cannot pick.
#include "SchemeFixture.h"

#include "app/Components/CImageColorScheme.h"
#include "app/Components/CRendererColorScheme.h"
#include "app/Components/CTextColorScheme.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace PeripheryTests {

// A class derived from an image target: it is not one of the three the schemes recolour.
class CFancyImageColorScheme final : public Quarvin::Ostrand::Components::CImageColorScheme {
    // The base named here is the image target class, so the Fancy object further down is an image
    // target by inheritance and still must keep its own colour.
    ENGINE_TYPE(CFancyImageColorScheme, Quarvin::Ostrand::Components::CImageColorScheme)
public:
    CFancyImageColorScheme() = default;
};

} // namespace PeripheryTests

// The targets prefab names this class by the string PeripheryTests.CFancyImageColorScheme, so the
// type has to be registered before that content is loaded.
ENGINE_REGISTER(PeripheryTests::CFancyImageColorScheme);

namespace {

using namespace TestSupport;
using Engine::Json;

// Looks the light up afresh on each call, so no pointer outlives a scene load. The game scene must
// already be there: the object found is used without a null check, which is why the last test in
// this file waits for it first.
Engine::Light* Sun() {
    return Engine::GameObject::Find("Directional Light")->GetComponent<Engine::Light>();
}

// Alpha counts as well. The tolerance of 0.0001 absorbs float rounding yet lies far below one step
// of an 8-bit channel (1/255, about 0.0039), so colours one step apart still count as different.
bool Same(const Engine::Color& a, const Engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

using ColorSchemes = SchemeTest;

TEST_F(ColorSchemes, ByLevelProgressionEachRunOfIntervalLevelsSharesAScheme) {
    // With three schemes and an interval of 2 the expected index is level / 2 % 3 in whole
    // numbers: levels 2 and 3 give 1, levels 4 and 5 give 2, and level 6 gives 3 % 3 = 0, back to
    // S0.
    WriteSchemes(3, "ChangeWithLevelProgression", 2);
    Boot(true);
    EXPECT_EQ(Scheme(), "S0");
    // The light is compared as well as the name, because the name alone would not show that the
    // scheme reached the scene.
    EXPECT_TRUE(Same(Sun()->color(), SchemeColours[0]));
    // Level index after each round, and the scheme it shows.
    const std::vector<std::tuple<bool, int, std::string>> rounds{
        {true, 1, "S0"}, {true, 2, "S1"}, {false, 2, "S1"}, {true, 3, "S1"},
        {true, 4, "S2"}, {true, 5, "S2"}, {true, 6, "S0"},  {true, 7, "S0"}};
    // The lost round repeats level 2 and must keep S1. The pick follows the level index, not the
    // number of rounds played: counted by rounds, the fourth row would already show S2.
    for (const auto& [won, level, scheme] : rounds) {
        PlayRound(won);
        EXPECT_EQ(data()->Level.Value(), level);
        EXPECT_EQ(Scheme(), scheme) << "level " << level;
    }
    // After the wrap at level 6 the light has to carry S0's colour again, not just its name.
    EXPECT_TRUE(Same(Sun()->color(), SchemeColours[0]));
}

TEST_F(ColorSchemes, AfterEveryXEndedRoundsARoundThatEndsTwiceCountsOnce) {
    // The interval is 2 and the pick is random between two schemes, so the checks below can tell
    // whether there is a scheme but not which one.
    WriteSchemes(2, "RandomEveryXCompletedLevels", 2);
    Boot(true);
    // Read before any round has ended, while no scheme is in force, so it is the scene's own
    // colour to compare with later.
    const Engine::Color ownLight = Sun()->color();
    EXPECT_EQ(Scheme(), "") << "the first level keeps the scene's own colours";
    // If both ends were counted, this single round would already fill the interval of 2 and the
    // next check would find a scheme.
    PlayRound(true, 2); // the column dies after reaching the end: two ends, one round
    EXPECT_EQ(Scheme(), "");
    EXPECT_TRUE(Same(Sun()->color(), ownLight));
    // A lost round counts as an ended one too, which brings the count to two.
    PlayRound(false);
    EXPECT_NE(Scheme(), "") << "two rounds have ended: the level loaded next gets a scheme";
}

TEST_F(ColorSchemes, OneSchemeEveryLevelIsAppliedOnceAndStillRecoloursEachNewLevel) {
    // With one scheme in the list each random pick gives S0, so the outcome is fixed although the
    // rule is random.
    Json scheme = Scheme(SchemeColours[0]);
    // The ground gets a material that the scheme alone names, so finding DesertGround on it proves
    // the recolouring took place.
    scheme["_rendererColorSchemes"] = {
        {{"_id", "Ground"}, {"_materials", {{{"asset", "ColorSchemes/Materials/DesertGround"}}}}}};
    WriteSchemes(std::vector<Json>{scheme}, "RandomEveryLevel", 1);
    Boot(true);
    // The first pass looks at the level loaded by Boot, the second at the level that the round
    // played at the end of the first pass brought in.
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE("round " + std::to_string(r));
        // Reached through the current level on each pass, because a ground kept from the pass
        // before would belong to the earlier level.
        auto* ground = world()
                           ->CurrentLevel.Value()
                           ->gameObject()
                           .transform()
                           .Find("Ground")
                           ->gameObject()
                           .GetComponent<Engine::MeshRenderer>();
        ASSERT_NE(ground->sharedMaterial(), nullptr);
        EXPECT_EQ(ground->sharedMaterial()->Name(), "DesertGround")
            << "the new level's ground, recoloured as it joined";
        PlayRound(true);
    }
    // The same scheme is picked again for the later levels, but the change is announced once. The
    // second level's ground therefore got its material by joining, not through another change of
    // scheme.
    EXPECT_EQ(log.Count(Engine::LogType::Log, "Scheme changed: S0"), 1);
}

// A level's worth of targets, made after the scheme is in force, as a level's or a screen's join.
class SchemeTargets : public SchemeTest {
protected:
    // Builds one object in content form: a visible component to be recoloured, then the scheme
    // component of class `cls` that points at it. The visible part is chosen by a substring of the
    // whole class name, namespace included: "Text" gives a text, "Renderer" a cube, and anything
    // else an image, so the Plain and Fancy targets get images too.
    static Json Target(const std::string& name, const std::string& cls, const std::string& id,
                       const Json& extra) {
        Json component = {{"class", cls}, {"_id", id}};
        // Merges the reference field in; a key in `extra` that repeats "class" or "_id" would
        // replace the value set above.
        component.update(extra);
        // The text and image branches add to this list, while the renderer branch replaces it, so
        // a cube has no RectTransform.
        Json components = Json::array({{{"class", "Engine.RectTransform"}}});
        if (cls.find("Text") != std::string::npos)
            components.push_back({{"class", "Engine.Text"}, {"color", "#808080"}});
        else if (cls.find("Renderer") != std::string::npos)
            components = {
                {{"class", "Engine.MeshFilter"}, {"primitive", "Cube"}},
                {{"class", "Engine.MeshRenderer"}, {"materials", {{{"asset", "Materials/Level/Road"}}}}}};
        else
            components.push_back({{"class", "Engine.Image"}, {"color", "#808080"}});
        // Added after the branches, since the renderer branch assigns a new list and would drop
        // anything pushed earlier.
        components.push_back(component);
        return {{"name", name}, {"components", components}};
    }
    // The order matters: the schemes and the prefab are written before Boot, and the targets are
    // made after it, so S0 is already in force when they join and they must fetch their colours
    // themselves.
    void SetUp() override {
        Json first = Scheme(SchemeColours[0]);
        // Two entries share the ID Panel with different colours, so a lookup that took the last
        // match would show SchemeColours[2] and be noticed.
        first["_imageColorSchemes"] = {{{"_id", "Panel"}, {"_color", Colour(SchemeColours[0])}},
                                       {{"_id", "Panel"}, {"_color", Colour(SchemeColours[2])}}};
        first["_textColorSchemes"] = {{{"_id", "Label"}, {"_color", Colour(SchemeColours[1])}}};
        // Crate swaps Road for Ground. Bare matches by ID but lists no materials, which must not
        // empty the renderer's own list.
        first["_rendererColorSchemes"] = {
            {{"_id", "Crate"}, {"_materials", {{{"asset", "Materials/Level/Ground"}}}}},
            {{"_id", "Bare"}, {"_materials", Json::array()}}};
        // With an interval of 1 and two schemes, level 0 shows S0 and one won round brings S1. S1
        // is built without the Label and Crate entries.
        WriteSchemes(std::vector<Json>{first, Scheme(SchemeColours[3])}, "ChangeWithLevelProgression", 1);
        // Makes the field that ties a scheme component to its visible part, for example
        // _targetImage holding a ref to Targets/A. The path starts at the prefab's root object.
        auto ref = [](const std::string& path, const std::string& field) {
            return Json{{field, {{"ref", path}}}};
        };
        WriteContent(
            "Prefabs/Targets.json",
            {{"objects",
              {{{"name", "Targets"},
                {"children",
                 {Target("A", "Quarvin.Ostrand.Components.CImageColorScheme", "Panel",
                         ref("Targets/A", "_targetImage")),
                  Target("B", "Quarvin.Ostrand.Components.CImageColorScheme", "Panel",
                         ref("Targets/B", "_targetImage")),
                  Target("Lower", "Quarvin.Ostrand.Components.CImageColorScheme", "panel",
                         ref("Targets/Lower", "_targetImage")),
                  Target("Fancy", "PeripheryTests.CFancyImageColorScheme", "Panel",
                         ref("Targets/Fancy", "_targetImage")),
                  Target("Plain", "Quarvin.Ostrand.Components.CColorScheme", "Panel", Json::object()),
                  Target("Label", "Quarvin.Ostrand.Components.CTextColorScheme", "Label",
                         ref("Targets/Label", "_targetText")),
                  Target("Crate", "Quarvin.Ostrand.Components.CRendererColorScheme", "Crate",
                         ref("Targets/Crate", "_targetRenderer")),
                  Target("Bare", "Quarvin.Ostrand.Components.CRendererColorScheme", "Bare",
                         ref("Targets/Bare", "_targetRenderer"))}}}}}});
        Boot(true);
        // Checked before use because Instantiate takes a reference.
        auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/Targets");
        ASSERT_NE(prefab, nullptr);
        targets = Engine::Instantiate(*prefab);
        // Runs one frame with the targets in the scene before a test reads their colours.
        runtime.Step();
    }
    Engine::Color ImageColour(const std::string& name) const {
        return Part(name)->GetComponent<Engine::Image>()->color();
    }
    // The name must be that of a direct child written in SetUp; the result of Find is used without
    // a null check.
    Engine::GameObject* Part(const std::string& name) const {
        return &targets->transform().Find(name)->gameObject();
    }
    // Yields the asset's short name: Materials/Level/Ground reads as "Ground".
    std::string MaterialOf(const std::string& name) const {
        return Part(name)->GetComponent<Engine::MeshRenderer>()->sharedMaterial()->Name();
    }

    // Stays null if the prefab does not load; the failed ASSERT in SetUp then keeps the test body
    // from running.
    Engine::GameObject* targets = nullptr;
};

TEST_F(SchemeTargets, TakeTheFirstEntryOfTheirOwnIdAndClassWhenTheyJoin) {
    EXPECT_EQ(Scheme(), "S0");
    EXPECT_TRUE(Same(ImageColour("A"), SchemeColours[0])) << "the first of the two Panel entries";
    EXPECT_TRUE(Same(ImageColour("B"), SchemeColours[0])) << "every target of the ID";
    // The #808080 that Target wrote: 0x80 is 128, so each channel is 128/255, about 0.502. A
    // target that still shows it was not touched.
    const Engine::Color grey{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1};
    EXPECT_TRUE(Same(ImageColour("Lower"), grey)) << "IDs differ in case: no match";
    EXPECT_TRUE(Same(ImageColour("Fancy"), grey)) << "a derived class is not an image target";
    EXPECT_TRUE(Same(Part("Label")->GetComponent<Engine::Text>()->color(), SchemeColours[1]));
    EXPECT_EQ(MaterialOf("Crate"), "Ground");
    EXPECT_EQ(MaterialOf("Bare"), "Road") << "an entry without materials leaves the renderer its own";
}

TEST_F(SchemeTargets, ANewSchemeRecoloursTheTargetsItHasEntriesForAndLeavesTheRest) {
    // One win moves to level index 1, and the same target objects are read again rather than new
    // ones.
    PlayRound(true);
    EXPECT_EQ(Scheme(), "S1");
    EXPECT_TRUE(Same(ImageColour("A"), SchemeColours[3]));
    EXPECT_TRUE(Same(Part("Label")->GetComponent<Engine::Text>()->color(), SchemeColours[1]))
        << "S1 has no Label entry: the label keeps S0's colour";
    // S1 has nothing for Crate, so it keeps the material S0 gave it and does not fall back to the
    // Road it was made with.
    EXPECT_EQ(MaterialOf("Crate"), "Ground");
}

TEST_F(ColorSchemes, ASchemeOfDefaultsBringsBackTheScenesOwnLighting) {
    // The expected values are mostly read from the scene's content instead of being repeated here,
    // so editing the scene's light or fog does not break the test.
    const Json scene = ReadContent("Scenes/GameProd.json");
    Json lightJson, lighting;
    for (const Json& object : scene["objects"]) {
        if (object["name"] == "Directional Light") lightJson = object;
        if (object["name"] == "Lighting") lighting = object["components"][0];
    }
    // Turns off the four default switches and gives values unlike those expected at the end:
    // intensity 2 against 1, ambient 0.3 against 1, no shadows against soft ones, exponential fog
    // against linear. A setting that was not brought back would show.
    Json custom = {{"class", "Quarvin.Ostrand.Configs.ColorSchemeConfig"},
                   {"_useDefaultLight", false},
                   {"_lightSettings",
                    {{"LightColor", "#FF0000"},
                     {"LightAngle", {10, 20, 0}},
                     {"LightIntensity", 2},
                     {"LightIndirectMultiplier", 3}}},
                   {"_useDefaultEnvironmentLight", false},
                   {"_environmentLightSettings",
                    {{"SkyBoxMaterial", {{"asset", "Materials/Sample/Sky"}}}, {"AmbientIntensity", 0.3}}},
                   {"_useDefaultShadows", false},
                   {"_shadowsSettings",
                    {{"ShadowsType", "None"}, {"ShadowsColor", "#000000"}, {"ShadowsStrength", 0.1}}},
                   {"_useDefaultFog", false},
                   {"_fogSettings",
                    {{"Fog", false},
                     {"FogColor", "#00FF00"},
                     {"FogMode", "Exponential"},
                     {"FogDensity", 0.5},
                     {"FogStart", 1},
                     {"FogEnd", 2}}}};
    // Names the class and nothing else, so the test rests on the default switches being on when
    // content leaves them out.
    Json defaults = {{"class", "Quarvin.Ostrand.Configs.ColorSchemeConfig"}};
    WriteSchemes(std::vector<Json>{custom, defaults}, "ChangeWithLevelProgression", 1);
    Boot(true);
    // Proves that the custom scheme was really in force; otherwise finding the scene's own values
    // later would show nothing.
    ASSERT_TRUE(Same(Sun()->color(), {1, 0, 0, 1}));
    ASSERT_NE(Engine::RenderSettings::skybox(), nullptr);
    PlayRound(true);
    ASSERT_EQ(Scheme(), "S1");
    const Engine::Light& sun = *Sun();
    const Json& own = lightJson["components"][0];
    EXPECT_TRUE(Same(sun.color(), {own["color"][0], own["color"][1], own["color"][2], 1}));
    EXPECT_FLOAT_EQ(sun.intensity(), 1);
    EXPECT_FLOAT_EQ(sun.bounceIntensity(), 1);
    EXPECT_FLOAT_EQ(sun.shadowStrength(), own["shadowStrength"].get<float>());
    EXPECT_EQ(sun.shadows(), Engine::LightShadows::Soft);
    // Angles may read back as other numbers for the same rotation, so both are turned into
    // quaternions. A quaternion and its negative are one rotation, hence the absolute value of the
    // dot product, which is 1 when they agree.
    const Engine::Vector3 angles = sun.transform().eulerAngles(),
                          expected(lightJson["transform"]["rotation"][0],
                                   lightJson["transform"]["rotation"][1],
                                   lightJson["transform"]["rotation"][2]);
    EXPECT_NEAR(std::abs(glm::dot(glm::quat(glm::radians(angles)), glm::quat(glm::radians(expected)))), 1,
                1e-5);
    // The custom scheme put a sky here, so coming back to null shows that an absent skybox is
    // captured and restored too.
    EXPECT_EQ(Engine::RenderSettings::skybox(), nullptr);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::ambientIntensity(), 1);
    EXPECT_EQ(Engine::RenderSettings::fog(), lighting["fog"].get<bool>());
    EXPECT_EQ(Engine::RenderSettings::fogMode(), Engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogStartDistance(), lighting["fogStartDistance"].get<float>());
    EXPECT_FLOAT_EQ(Engine::RenderSettings::fogEndDistance(), lighting["fogEndDistance"].get<float>());
    EXPECT_TRUE(Same(Engine::RenderSettings::fogColor(),
                     {lighting["fogColor"][0], lighting["fogColor"][1], lighting["fogColor"][2], 1}));
}

// One configuration that cannot pick, with the error expected for it.
struct BrokenCase {
    const char* name;
    const char* rule;
    int interval;
    int schemes;
    // Text looked for among the logged errors.
    const char* error;
};

class BrokenConfiguration : public SchemeTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenConfiguration, IsReportedOnceAndNothingIsPicked) {
    // `schemes` is a count here, and 0 writes an empty list.
    WriteSchemes(GetParam().schemes, GetParam().rule, GetParam().interval);
    Boot(true);
    // With the boot, the two rounds give the manager several occasions to pick, so an error
    // reported at each pick would be counted more than once.
    PlayRound(true);
    PlayRound(false);
    EXPECT_EQ(Scheme(), "");
    EXPECT_EQ(log.Count(Engine::LogType::Error, GetParam().error), 1);
    // The count above finds the expected error once; this one, without a text, makes sure no other
    // error came with it.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}
// Each row breaks one rule: the empty list comes with a valid interval of 1, and the bad intervals
// come with two schemes. The names become part of the test names, so they must be unique and hold
// no spaces.
INSTANTIATE_TEST_SUITE_P(
    Guards, BrokenConfiguration,
    ::testing::Values(BrokenCase{"NoSchemes", "RandomEveryLevel", 1, 0, "_colorSchemes is empty"},
                      BrokenCase{"IntervalZero", "ChangeWithLevelProgression", 0, 2,
                                 "interval 0 must be at least 1"},
                      BrokenCase{"IntervalBelowZero", "RandomEveryXCompletedLevels", -3, 2,
                                 "interval -3 must be at least 1"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(ColorSchemes, WithoutTheDirectionalLightTheManagerDoesNotStartAndTheGameGoesOn) {
    WriteSchemes(2, "RandomEveryLevel", 1);
    Json scene = ReadContent("Scenes/GameProd.json");
    // Dropping the key leaves the manager's light reference unset while the light itself stays in
    // the scene, so Sun() still works.
    for (Json& object : scene["objects"])
        if (object["name"] == "MColorSchemes") object["components"][0].erase("_directionalLight");
    WriteContent("Scenes/GameProd.json", scene);
    Engine::Resources::Root(content);
    Engine::ProjectSettings::Apply();
    Engine::SceneManager::LoadScene("Loading");
    // The light's appearance marks the game scene as loaded, with 5 seconds allowed. Its colour is
    // read straight after, before gameplay starts, as the value to compare with.
    ASSERT_TRUE(runtime.RunUntil([] { return Engine::GameObject::Find("Directional Light") != nullptr; }, 5));
    const Engine::Color ownLight = Sun()->color();
    // `game()` may still be null in the first frames, so it is tested before its state is read.
    ASSERT_TRUE(runtime.RunUntil([this] { return game() && game()->ActiveGameplay.Value(); }, 40));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "[MColorSchemes]: DirectionalLight is not stated"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "[MColorSchemes]: Couldn't initialize due to errors"), 1);
    // A manager that failed to start offers no contract, yet the first level plays in the scene's
    // own light.
    EXPECT_EQ(schemes(), nullptr);
    EXPECT_TRUE(Same(Sun()->color(), ownLight));
    EXPECT_EQ(Playing(), "Level_1");
}

} // namespace
