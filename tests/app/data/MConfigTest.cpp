// The configuration holder: the presence check of the required assets, stated assets that are
// missing or broken, and the shipped configuration.
#include "ShellDataFixture.h"
#include "ShippedConfigPaths.h"

#include "app/AppManagers/ConfigCheck.h"
#include "app/AppManagers/MConfig.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/EconomyConfig.h"
#include "app/Configs/LevelsConfig.h"
#include "engine/assets/Serialization.h"
#include "framework/common/Managers.h"

#include <fstream>

namespace {

using Quarvin::Ostrand::AppManagers::MConfig;
using Selvane::Common::ManagersCore::Managers;

class ConfigHolder : public TestSupport::ShellDataTest {
protected:
    // An MConfig whose fields are set from `fields` before it is enabled, as the scene does.
    MConfig* Enable(const Engine::Json& fields) {
        // The setup runs while the object is still inactive, so the fields are in place when the
        // enable hook looks at them. Unknown keys are refused, so a misspelt field name does not
        // pass unnoticed.
        return Spawn<MConfig>("MConfig", [&](MConfig& config) {
            Engine::ReadContext context("MConfig", Engine::ReadContext::UnknownKeys::Refuse);
            context.ReadFields(fields, &config, MConfig::StaticType());
        });
    }
    std::vector<std::string> Errors() const { return Lines(Engine::LogType::Error); }
};

TEST_F(ConfigHolder, TheShippedConfigurationRegistersWithoutAProblem) {
    MConfig* config = Enable(TestSupport::ShippedConfigPaths());
    // Registration is complete as soon as the object is active; no frame has to run first.
    EXPECT_EQ(Managers::Resolve<MConfig>(), config);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
    ASSERT_NE(config->Core(), nullptr);
    EXPECT_EQ(config->Core(), config->Core()); // the shared asset, not a copy
    EXPECT_NE(config->FX(), nullptr);
    EXPECT_NE(config->TankMaterialsCfg(), nullptr);
    EXPECT_NE(config->EnemyBossStats(), nullptr);
}

struct PresenceCase {
    const char* name;
    // Names of the MConfig fields to leave unstated; all others keep their shipped paths.
    std::vector<const char*> unstated;
    // The complete error log in order, including the closing line.
    std::vector<std::string> errors;
};
class PresenceCheck : public ConfigHolder, public ::testing::WithParamInterface<PresenceCase> {};
TEST_P(PresenceCheck, LogsTheLinesInOrderAndDoesNotRegister) {
    // Starting from the full set means that only the fields named by the case can cause an error.
    Engine::Json fields = TestSupport::ShippedConfigPaths();
    for (const char* field : GetParam().unstated)
        fields[field] = "";
    Enable(fields);
    // Equality of the whole list shows three things: the core line precedes the levels line, every
    // missing asset is named before the closing line, and no further problems are logged after it.
    EXPECT_EQ(Errors(), GetParam().errors);
    EXPECT_EQ(Managers::Resolve<MConfig>(), nullptr);
}
INSTANTIATE_TEST_SUITE_P(
    Required, PresenceCheck,
    ::testing::Values(PresenceCase{"Both",
                                   {"_coreConfig", "_levelsConfig"},
                                   {"CoreConfig is not stated", "LevelsConfig is not stated",
                                    "Couldn't initialize due to errors"}},
                      PresenceCase{"Levels",
                                   {"_levelsConfig"},
                                   {"LevelsConfig is not stated", "Couldn't initialize due to errors"}},
                      PresenceCase{"Core",
                                   {"_coreConfig"},
                                   {"CoreConfig is not stated", "Couldn't initialize due to errors"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Optional assets differ from the two required ones: leaving them out logs an error for each, but
// the manager still registers and its getter returns null, so users of these getters must expect
// null.
TEST_F(ConfigHolder, AnUnstatedOptionalAssetStillRegistersAndReadsAsNull) {
    Engine::Json fields = TestSupport::ShippedConfigPaths();
    fields["_economyConfig"] = "";
    fields["playerStatsConfig"] = "";
    MConfig* config = Enable(fields);
    EXPECT_EQ(Managers::Resolve<MConfig>(), config);
    EXPECT_EQ(config->Economy(), nullptr);
    EXPECT_EQ(config->PlayerStats(), nullptr);
    // The start-up check says what is missing, without stopping the game.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "EconomyConfig: is missing"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "PlayerStatsConfig: is missing"), 1);
}

// A stated asset that cannot be used: one error with the file, the JSON path and what was
// expected, then the closing line, and no registration.
struct BrokenCase {
    const char* name;
    const char* text; // the file's content; null: no file
    // Fragments that must all occur in the first error; the rest of its wording is free.
    std::vector<std::string> mentions;
};
class BrokenAsset : public ConfigHolder, public ::testing::WithParamInterface<BrokenCase> {
protected:
    ~BrokenAsset() override { std::filesystem::remove_all(folder); }
    // Built from the base's dataFolder, which the base constructor has already set when this
    // initialiser runs.
    std::filesystem::path folder = dataFolder / "assets";
};
TEST_P(BrokenAsset, IsReportedOnceAndStopsRegistration) {
    std::filesystem::create_directories(folder / "Configs");
    // The two required assets are copied intact, so the economy file is the only possible source
    // of an error.
    for (const char* name : {"CoreConfig", "LevelsConfig"})
        std::filesystem::copy_file(std::filesystem::path(TANKMERGE_ASSETS) / "Configs" /
                                       (std::string(name) + ".json"),
                                   folder / "Configs" / (std::string(name) + ".json"));
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before anything loads it.
    if (GetParam().text) std::ofstream(folder / "Configs" / "EconomyConfig.json") << GetParam().text;
    // Replaces the root set by the fixture and has to come before Enable, which loads the assets.
    Engine::Resources::Root(folder);
    // An optional asset that is stated but unusable stops registration, unlike one that is not
    // stated. The fields left out here add no lines of their own to the log.
    Enable({{"_coreConfig", "Configs/CoreConfig"},
            {"_levelsConfig", "Configs/LevelsConfig"},
            {"_economyConfig", "Configs/EconomyConfig"}});
    const std::vector<std::string> errors = Errors();
    // Fatal, because both entries are indexed below.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    for (const std::string& part : GetParam().mentions)
        EXPECT_NE(errors[0].find(part), std::string::npos) << errors[0] << " lacks " << part;
    EXPECT_EQ(errors[1], "Couldn't initialize due to errors");
    EXPECT_EQ(Managers::Resolve<MConfig>(), nullptr);
}
// WrongType shows how the path is formed: in [20, "lots"] the text is the second element, so the
// zero-based path is /levelRewards/1 and the message also quotes the value found. Missing and
// OtherClass expect the same text about the class, whether the file is absent or holds another
// one.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAsset,
    ::testing::Values(
        BrokenCase{"Missing", nullptr, {"Configs/EconomyConfig", "expected a Quarvin.Ostrand.EconomyConfig"}},
        BrokenCase{"Unparsable",
                   R"({"class": "Quarvin.Ostrand.EconomyConfig", "startMoney": )",
                   {"Configs/EconomyConfig.json", "line 1"}},
        BrokenCase{"WrongType",
                   R"({"class": "Quarvin.Ostrand.EconomyConfig", "levelRewards": [20, "lots"]})",
                   {"Configs/EconomyConfig.json", "/levelRewards/1", "expected", "\"lots\""}},
        BrokenCase{"OtherClass",
                   R"({"class": "Quarvin.Ostrand.UpgradesConfig"})",
                   {"Configs/EconomyConfig", "expected a Quarvin.Ostrand.EconomyConfig"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
