// The configuration asset classes as content reads them: a fresh asset's values, enums by number
// or by name, eases by name.
#include "ShellDataFixture.h"

#include "app/Configs/CoreConfig.h"
#include "app/Configs/LevelsConfig.h"
#include "app/Configs/TankAnimConfigFromChest.h"
#include "app/Configs/VibrationsConfig.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Types.h"

#include <memory>

namespace {

using Engine::Json;
namespace Configs = Quarvin::Ostrand::Configs;
using Quarvin::Ostrand::DataContainers::ETankType;

// The asset of `className` read from `json` the way content is read.
std::unique_ptr<Engine::Object> Read(const std::string& className, const Json& json) {
    // Types are looked up by their full dotted name. An unknown name is recorded as a failure and
    // gives null, since an ASSERT cannot be used in a function that returns a value.
    const Engine::TypeInfo* type = Engine::Types::Find(className);
    EXPECT_NE(type, nullptr) << className;
    if (!type) return nullptr;
    // The factory gives an object with its constructor's values, and the JSON is read over it. A
    // key left out of the JSON therefore shows the class's own default.
    std::unique_ptr<Engine::Object> asset = type->factory();
    // With unknown keys refused, the JSON a test passes in is meant to name nothing but fields
    // that the class has.
    Engine::ReadContext context(className, Engine::ReadContext::UnknownKeys::Refuse);
    context.ReadFields(json, asset.get(), *type);
    return asset;
}

// A field's value as content would write it.
Json Written(const Engine::Object& asset, const std::string& field) {
    // An unknown field comes back as a text value, so the comparison in the test fails and prints
    // the missing name, and no null pointer is followed.
    const Engine::FieldInfo* info = asset.GetType().FindField(field);
    if (!info) return "no field " + field;
    // The serializer is chosen by the field's declared type. The cast takes away const because
    // `address` is called on a mutable object; here the field is just written out as JSON.
    return Engine::Serialization::Find(info->type)->write(info->address(const_cast<Engine::Object*>(&asset)));
}

// One class and the JSON expected for its fields. Fields that are not in the list are not
// compared, so a new field needs its own entry here to be covered.
struct DefaultsCase {
    const char* className;
    std::vector<std::pair<const char*, Json>> fields;
};
// Runs once for each class in the list below, so a wrong default is reported under the name of its
// class.
class FreshAsset : public TestSupport::ShellDataTest, public ::testing::WithParamInterface<DefaultsCase> {};
TEST_P(FreshAsset, AnEmptyFileKeepsTheConstructorValues) {
    // An empty object stands for a content file that sets nothing, so whatever is written back
    // afterwards comes from the constructor.
    std::unique_ptr<Engine::Object> asset = Read(GetParam().className, Json::object());
    // Read gives null for an unregistered class, and the loop below dereferences the asset, so the
    // test has to stop here in that case.
    ASSERT_NE(asset, nullptr);
    // EXPECT lets the loop go on after a mismatch, so one run shows all the wrong fields of a
    // class. The values are compared as JSON and without a tolerance, so a fraction such as 0.3
    // has to be written back as exactly that number.
    for (const auto& [field, expected] : GetParam().fields)
        EXPECT_EQ(Written(*asset, field), expected) << GetParam().className << "." << field;
}
// Enum fields are expected as numbers, because that is how they are written back; the eases are
// cast to int for the same reason. Structures such as `startCellData` are compared whole, with all
// their members. The naming function at the end shortens the class name, since a gtest parameter
// name may not contain the dots of the full one.
INSTANTIATE_TEST_SUITE_P(
    Classes, FreshAsset,
    ::testing::Values(DefaultsCase{"Quarvin.Ostrand.Configs.CoreConfig",
                                   {{"rateUsFrequency", 5},
                                    {"NotificationsPermissionLevel", 1},
                                    {"_winScreenDelay", 0.75},
                                    {"_looseScreenDelay", 0.25},
                                    {"_showRestartOnGameScreen", false},
                                    {"_gameStart", 0},
                                    {"startCellData", {{"id", 0}, {"lvl", 0}, {"type", 0}}},
                                    {"yOffset", 0.5},
                                    {"speedMult", 1.0},
                                    {"hitMoneyShow", false},
                                    {"bossHpIsXPartsOfCommonTankHp", 6},
                                    {"bossDPSIsXPartsOfCommonTankDPS", 6},
                                    {"rndDelayTankStartAttack", {{"min", 0.0}, {"max", 0.0}}},
                                    {"stopDistance", 5.0}}},
                      DefaultsCase{"Quarvin.Ostrand.EconomyConfig",
                                   {{"startMoney", 10},
                                    {"otPriceBase", 5},
                                    {"otPriceDelta", 1},
                                    {"aoePriceBase", 5},
                                    {"aoePriceDelta", 1},
                                    {"chestGoldCoeff", 1.5},
                                    {"killEnemyCoeff", 0.3},
                                    {"levelRewardCoeff", 2.3},
                                    {"levelRewards", Json::array()}}},
                      DefaultsCase{"Quarvin.Ostrand.UpgradesConfig",
                                   {{"damagePercentBase", 100},
                                    {"damagePercentDelta", 5},
                                    {"reloadPercentBase", 100},
                                    {"reloadPercentDelta", 5},
                                    {"rewardPercentBase", 100},
                                    {"rewardPercentDelta", 5},
                                    {"towerLevelBase", 1},
                                    {"towerLevelDelta", 1},
                                    {"adRewardMultiplier", 5},
                                    {"finalReward", 500},
                                    {"TutorScaleTime", 1.0}}},
                      DefaultsCase{"Quarvin.Ostrand.Configs.DynamicDifficultyConfig",
                                   {{"DynDifStartLevel", 0},
                                    {"WinStreakHealthMultiplier", 0.0},
                                    {"LooseStreakHealthMultiplier", 0.0},
                                    {"LooseEnemyHpMultiplier", 0.0}}},
                      DefaultsCase{"Quarvin.Ostrand.TankAnimConfigFromChest",
                                   {{"startScaleVal", 1.0},
                                    {"startScaleTime", 0.25},
                                    {"startScaleEase", static_cast<int>(Engine::Ease::OutBack)},
                                    {"jumpTime", 1.0},
                                    {"jumpVal", 1.0},
                                    {"jumpHeight", 1.5},
                                    {"jumpEase", static_cast<int>(Engine::Ease::InSine)}}},
                      DefaultsCase{"Quarvin.Ostrand.Configs.LevelsConfig",
                                   {{"whenAllLevelsCompletedChoose", 0},
                                    {"interval", {{"x", 0}, {"y", 0}}},
                                    {"Levels", Json::array()}}},
                      DefaultsCase{"Quarvin.Ostrand.PlayerStatsConfig", {{"Stats", Json::array()}}},
                      DefaultsCase{"Quarvin.Ostrand.BossStatsConfig", {{"Stats", Json::array()}}}),
    [](const auto& info) { return Engine::ShortTypeName(info.param.className); });

// Covers the reading direction: the different spellings that content may use for one enum value
// have to end in the same C++ enumerator.
class ContentForms : public TestSupport::ShellDataTest {};
TEST_F(ContentForms, EnumsReadByNumberOrNameAndEasesByName) {
    // Both enums are given as numbers here, one inside a nested structure and one at the top
    // level: type 1 has to become `aoe`, and `_gameStart` 1 has to become `StartOnHold`.
    auto core = Read("Quarvin.Ostrand.Configs.CoreConfig",
                     {{"startCellData", {{"type", 1}, {"lvl", 2}}}, {"_gameStart", 1}});
    // Read returns the base class. The downcast holds because the object was made from the type
    // name given just above, so the name and the cast have to be changed together.
    auto& c = static_cast<Configs::CoreConfig&>(*core);
    EXPECT_EQ(c.startCellData.type, ETankType::aoe);
    EXPECT_EQ(c.startCellData.lvl, 2);
    // Read through the accessor, while content uses the key `_gameStart`.
    EXPECT_EQ(c.GameStart(), Configs::GameStart::StartOnHold);
    // Neither name is the constructor's value, which is OutBack for the scale and InSine for the
    // jump, so a name that was silently skipped would show up as a mismatch.
    auto chest = Read("Quarvin.Ostrand.TankAnimConfigFromChest",
                      {{"startScaleEase", "InOutSine"}, {"jumpEase", "Linear"}});
    EXPECT_EQ(static_cast<Quarvin::Ostrand::TankAnimConfigFromChest&>(*chest).startScaleEase,
              Engine::Ease::InOutSine);
    EXPECT_EQ(static_cast<Quarvin::Ostrand::TankAnimConfigFromChest&>(*chest).jumpEase, Engine::Ease::Linear);
    // An ordinary enum is given by name here. The default is written as 0, and the cases together
    // show that both forms are accepted for enums.
    auto levels =
        Read("Quarvin.Ostrand.Configs.LevelsConfig", {{"whenAllLevelsCompletedChoose", "LoopInterval"}});
    EXPECT_EQ(static_cast<Configs::LevelsConfig&>(*levels).whenAllLevelsCompletedChoose,
              Configs::LevelsConfig::OnAllCompletedChoose::LoopInterval);
    // Here the enum is the key of a table: "RoundLose" in the JSON has to become the enumerator
    // under which the entry is stored.
    auto vibrations = Read("Quarvin.Ostrand.Configs.VibrationsConfig",
                           {{"vibrations", {{"RoundLose", {{"useCustom", true}, {"duration", 180}}}}}});
    // This is a reference into the asset, so `vibrations` has to stay alive for as long as the
    // table is used.
    const auto& table = static_cast<Configs::VibrationsConfig&>(*vibrations).vibrations;
    // A missing key would make `at` throw on the next line, so its presence is asserted first and
    // a failure names the real cause.
    ASSERT_TRUE(table.contains(Configs::VibrationsTypes::RoundLose));
    EXPECT_EQ(table.at(Configs::VibrationsTypes::RoundLose).duration, 180);
}

} // namespace
