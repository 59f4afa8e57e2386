// Reading colour-scheme assets: what a file leaves out or gets wrong is reported once, where it
// is, and read on from a safe value; the shipped schemes read clean.
#include "PeripheryFixture.h"

#include "app/Configs/ColorSchemeConfig.h"
#include "app/Configs/ColorSchemesConfig.h"

namespace {

using namespace TestSupport;
using Engine::Json;
using Quarvin::Ostrand::Configs::ColorSchemeConfig;

class SchemeAsset : public PeripheryTest {
protected:
    // A scheme asset of these fields, read once as "ColorSchemes/<name>".
    const ColorSchemeConfig* Read(const Json& fields, const std::string& name = "Broken") {
        // The fields are merged over the class name, and whatever a test leaves out of them is
        // missing from the file too. A second scheme in the same test needs another name, so that
        // its path differs from the one already loaded.
        Json json = {{"class", "Quarvin.Ostrand.Configs.ColorSchemeConfig"}};
        json.update(fields);
        Write("ColorSchemes/" + name + ".json", json);
        return Engine::Resources::Load<ColorSchemeConfig>("ColorSchemes/" + name);
    }
    // Compares all four channels, alpha included, as one distance with a small tolerance, since
    // colours read from text need not match to the last bit.
    static bool Same(const Engine::Color& a, const Engine::Color& b) {
        return glm::distance(Engine::Vector4(a.r, a.g, a.b, a.a), Engine::Vector4(b.r, b.g, b.b, b.a)) <
               1e-5f;
    }
};

// One case: "fields" is the value stored under "field", an array for the record lists and an
// object for the settings, with its colour left out. "read" fetches that colour from the loaded
// scheme, and "warning" may be just a part of the logged message.
struct MissingColour {
    const char* name;
    const char* field;
    Json fields;
    std::function<Engine::Color(const ColorSchemeConfig&)> read;
    Engine::Color fallback;
    const char* warning;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const MissingColour& c, std::ostream* out) {
    *out << c.name;
}
class LeftOutColour : public SchemeAsset, public ::testing::WithParamInterface<MissingColour> {};

TEST_P(LeftOutColour, FallsBackWithOneWarningThatSaysWhere) {
    const ColorSchemeConfig* scheme = Read({{GetParam().field, GetParam().fields}});
    ASSERT_NE(scheme, nullptr);
    EXPECT_TRUE(Same(GetParam().read(*scheme), GetParam().fallback));
    // The count without a text rules out any further warning; the next one checks that the single
    // warning names the right place.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, GetParam().warning), 1)
        << ::testing::PrintToString(log.Messages(Engine::LogType::Warning));
}
// Every entry gives some other field, so the record itself is present and only its colour is
// missing. Images, texts and the light fall back to white, while shadows and fog have colours of
// their own.
INSTANTIATE_TEST_SUITE_P(
    Records, LeftOutColour,
    ::testing::Values(
        MissingColour{"Image", "_imageColorSchemes", Json::array({{{"_id", "Panel"}}}),
                      [](const ColorSchemeConfig& s) { return s.ImageColorSchemes()[0].Color(); },
                      Engine::Color::White(), "Broken.json: /_imageColorSchemes/0: no _color: white is used"},
        MissingColour{"Text", "_textColorSchemes", Json::array({{{"_id", "Label"}}}),
                      [](const ColorSchemeConfig& s) { return s.TextColorSchemes()[0].Color(); },
                      Engine::Color::White(), "/_textColorSchemes/0: no _color"},
        MissingColour{"Light",
                      "_lightSettings",
                      {{"LightIntensity", 2}},
                      [](const ColorSchemeConfig& s) { return s.LightSettings().LightColor; },
                      Engine::Color::White(),
                      "/_lightSettings: no LightColor"},
        MissingColour{"Shadows",
                      "_shadowsSettings",
                      {{"ShadowsStrength", 0.5}},
                      [](const ColorSchemeConfig& s) { return s.ShadowsSettings().ShadowsColor; },
                      Engine::Color{0.42f, 0.478f, 0.627f, 1},
                      "/_shadowsSettings: no ShadowsColor"},
        MissingColour{"Fog",
                      "_fogSettings",
                      {{"Fog", true}},
                      [](const ColorSchemeConfig& s) { return s.FogSettings().FogColor; },
                      Engine::Color{0.5f, 0.5f, 0.5f, 1},
                      "/_fogSettings: no FogColor"}),
    [](const ::testing::TestParamInfo<MissingColour>& info) { return std::string(info.param.name); });

// With a start of 50, an end of 40 is moved to 50.01, so the fog keeps a small positive depth. An
// end equal to the start is not before it and stays at 50.
TEST_F(SchemeAsset, AFogThatEndsBeforeItStartsEndsJustPastItsStart) {
    const ColorSchemeConfig* scheme =
        Read({{"_fogSettings", {{"FogColor", "#FFFFFF"}, {"FogStart", 50}, {"FogEnd", 40}}}});
    ASSERT_NE(scheme, nullptr);
    EXPECT_FLOAT_EQ(scheme->FogSettings().FogEnd, 50.01f);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "/_fogSettings: FogEnd 40 is before FogStart 50"), 1);
    const ColorSchemeConfig* fine =
        Read({{"_fogSettings", {{"FogColor", "#FFFFFF"}, {"FogStart", 50}, {"FogEnd", 50}}}}, "Fine");
    EXPECT_FLOAT_EQ(fine->FogSettings().FogEnd, 50.0f);
    // Still one, the warning from the first scheme: the second, with equal start and end, added
    // none.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
}

TEST_F(SchemeAsset, ARendererEntryWithoutMaterialsIsReported) {
    // The scheme must still load; an entry without materials costs a warning, not the asset.
    ASSERT_NE(Read({{"_rendererColorSchemes", {{{"_id", "Ground"}}}}}), nullptr);
    EXPECT_EQ(
        log.Count(Engine::LogType::Warning, "no _materials: the renderers of \"Ground\" keep their own"), 1);
}

// Unlike a missing colour, which falls back with a warning, a value that cannot be read as a
// colour makes the load throw. The message has to hold the path down to the field, with the index
// of the record: the first one is 0.
TEST_F(SchemeAsset, AColourOfTheWrongKindIsRefusedWithItsPlace) {
    Write("ColorSchemes/Broken.json", {{"class", "Quarvin.Ostrand.Configs.ColorSchemeConfig"},
                                       {"_imageColorSchemes", {{{"_id", "Panel"}, {"_color", "red"}}}}});
    try {
        Engine::Resources::Load<ColorSchemeConfig>("ColorSchemes/Broken");
        // Reached only when the load returns normally, which would otherwise let the test pass
        // without checking anything.
        ADD_FAILURE() << "a colour named \"red\" was read";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("/_imageColorSchemes/0/_color"), std::string::npos) << e.what();
    }
}

// Runs without the fixture, so it sets up its own runtime and log capture, both before the load,
// and points the resources at the shipped assets instead of written ones.
TEST(ShippedColorSchemes, ReadCleanAndCanPick) {
    Engine::Runtime runtime;
    Engine::LogCapture log;
    Engine::Resources::Root(TANKMERGE_ASSETS);
    const auto* config = Engine::Resources::Load<Quarvin::Ostrand::Configs::ColorSchemesConfig>(
        "ColorSchemes/ColorSchemesConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Problems(), std::vector<std::string>{});
    // At least two schemes are needed for a pick to have a choice.
    EXPECT_GE(config->ColorSchemes().size(), 2u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0)
        << ::testing::PrintToString(log.Messages(Engine::LogType::Warning));
    // Drops the loaded assets while the local runtime still exists; it is destroyed when the test
    // returns.
    Engine::Resources::UnloadAll();
}

} // namespace
