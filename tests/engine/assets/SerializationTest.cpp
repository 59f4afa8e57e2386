/*
 * Checks how values, enums, dictionaries, curves and records are turned into JSON and back, and
 * what is reported when the JSON does not fit. Two ways of reading are used: ReadContext, set here
 * to refuse unknown members, throws an AssetError that starts with the file name, while TryRead
 * ignores unknown members and returns false with an error text that starts at the JSON path. Types
 * list their fields in Describe, and a field's type needs a converter, which is registered before
 * the tests run.
 */
#include "TestTypes.h"

#include "engine/assets/Enums.h"
#include "engine/assets/Json.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using AssetsTest::Cell;
using AssetsTest::Grid;
using AssetsTest::Kind;
using AssetsTest::TurretConfig;
using Engine::Json;
using Engine::ReadContext;
namespace Serialization = Engine::Serialization;

namespace AssetsTest {

// A field whose type nobody gave a converter.
struct Orphan {
    ENGINE_RECORD(Orphan)
public:
    // Naming the field compiles without a converter for its type. The lack shows when the record
    // is read or its bindings are asked for.
    static void Describe(Engine::TypeBuilder<Orphan>& type) { type.Field("values", &Orphan::values); }
    std::vector<double> values;
};

// A value with a converter written by hand: money as the text "12.34".
struct Cents {
    // The whole amount in cents, so "12.34" is held as 1234.
    long value = 0;
};
struct Wallet {
    ENGINE_RECORD(Wallet)
public:
    static void Describe(Engine::TypeBuilder<Wallet>& type) { type.Field("money", &Wallet::money); }
    Cents money;
};

} // namespace AssetsTest

namespace {

using AssetsTest::Cents;
using AssetsTest::Orphan;
using AssetsTest::Wallet;

// Initialising a namespace constant runs the lambda before main starts the tests, so the Cents
// converter is in place when Wallet is first read.
const bool registered = [] {
    Serialization::Register<Cents>(
        "money as \"units.cents\"",
        [](const Json& json, Cents& cents, ReadContext& context) {
            long units = 0, rest = 0;
            // The type is checked first because get<std::string> on a number would throw the JSON
            // library's own exception instead of the message given here. Both parts must be read:
            // "12.34" gives 12 and 34, and 12 * 100 + 34 = 1234.
            if (!json.is_string() ||
                std::sscanf(json.get<std::string>().c_str(), "%ld.%2ld", &units, &rest) != 2)
                context.Fail("money as \"units.cents\"", json);
            cents.value = units * 100 + rest;
        },
        [](const Cents& cents) {
            return Json(std::to_string(cents.value / 100) + "." + std::to_string(cents.value % 100));
        });
    return true;
}();

// ---------------------------------------------------------------- refusals

struct Refusal {
    // Must be valid JSON, since it is parsed outside the reader under test and a parse error is
    // not caught as an AssetError.
    const char* fields;
    const char* message;
};

class ValueRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(ValueRefusals, NameTheFileThePathAndWhatWasExpected) {
    TurretConfig config;
    // Refusing unknown keys is what turns a misspelt field such as "colour" into an error. The
    // context is given no objects, so a reference by object path fails as well.
    ReadContext context("test.json", ReadContext::UnknownKeys::Refuse);
    try {
        context.ReadFields(Json::parse(GetParam().fields), &config, TurretConfig::StaticType());
        FAIL() << "accepted " << GetParam().fields;
    } catch (const Engine::AssetError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Several cases sit just past a limit. 4294967296 is 2 to the power of 32 and needs a 33rd bit;
// 1e39 is above the largest float, about 3.4e38; four zeros have no length and so describe no
// rotation; "#12345" is one digit short. In the bonus case "ot" and "0" are the same key, as ot
// has the number 0, so the second is a duplicate. True is not taken as the integer 1, nor 1 as
// true.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueRefusals,
    ::testing::Values(
        Refusal{R"({"count": 2.5})", "test.json: /count: expected a 32-bit integer, got 2.5"},
        Refusal{R"({"count": 4294967296})", "test.json: /count: expected a 32-bit integer, got 4294967296"},
        Refusal{R"({"speed": "far"})", "test.json: /speed: expected a number, got \"far\""},
        Refusal{R"({"speed": 1e39})",
                "test.json: /speed: expected a number in the range of float, got 1e+39"},
        Refusal{R"({"armed": 1})", "test.json: /armed: expected true or false, got 1"},
        Refusal{R"({"aim": [1, 2]})", "test.json: /aim: expected [x, y, z], got [1,2]"},
        Refusal{R"({"turn": [0, 0, 0, 0]})", "test.json: /turn: expected a rotation: Euler degrees [x, y, z] "
                                             "or a quaternion [x, y, z, w], got [0,0,0,0]"},
        Refusal{R"({"tint": "#12345"})", "test.json: /tint: expected a colour: [r, g, b], [r, g, b, a] or "
                                         "\"#RRGGBB\", \"#RRGGBBAA\", got \"#12345\""},
        Refusal{R"({"kind": "huge"})",
                "test.json: /kind: expected one of ot, aoe, none (AssetsTest.Kind), got \"huge\""},
        Refusal{R"({"kind": 7})", "test.json: /kind: expected one of ot, aoe, none (AssetsTest.Kind), got 7"},
        Refusal{R"({"levels": [1, "2"]})", "test.json: /levels/1: expected a 32-bit integer, got \"2\""},
        Refusal{R"({"stats": [{"lvl": 1, "rng": 2}]})",
                "test.json: /stats/0/rng: Stats has no field \"rng\" (its fields: type, lvl, range)"},
        Refusal{R"({"bonus": {"ot": 1, "0": 2}})",
                "test.json: /bonus/0: a key that names an entry already given"},
        Refusal{R"({"bonus": {"big": 1}})", "test.json: /bonus/big: expected a key naming one of ot, aoe, "
                                            "none (AssetsTest.Kind), got \"big\""},
        Refusal{R"({"curve": {"keys": [{"time": 0}]}})",
                "test.json: /curve/keys/0: expected a key {\"time\", \"value\", \"inTangent\", "
                "\"outTangent\"} with \"value\", got {\"time\":0}"},
        Refusal{R"({"startLevel": true})", "test.json: /startLevel: expected a 32-bit integer, got true"},
        Refusal{R"({"prefab": "Prefabs/Shell"})",
                "test.json: /prefab: expected null, {\"ref\": \"object path\"} or {\"asset\": \"resource "
                "path\"}, got \"Prefabs/Shell\""},
        Refusal{R"({"prefab": {"ref": "Root"}})",
                "test.json: /prefab: a reference inside the file, but this file holds no objects"},
        Refusal{
            R"({"colour": [1, 1, 1]})",
            "test.json: /colour: TurretConfig has no field \"colour\" (its fields: count, speed, precise, "
            "armed, title, offset, aim, "
            "turn, tint, kind, ease, levels, stats, best, bonus, named, curve, fade, startLevel, prefab)"}));

TEST(FieldTypes, WithoutAConverterAreNamedWithTheWayToRegisterThem) {
    Orphan orphan;
    std::string error;
    // TryRead turns the missing converter into an error text, while asking for the bindings
    // directly throws.
    EXPECT_FALSE(Serialization::TryRead(std::string_view(R"({"values": [1.5]})"), orphan, error));
    EXPECT_EQ(
        error,
        "/values: field \"values\" of AssetsTest.Orphan is a std::vector<double>, which has no converter: "
        "register it with ENGINE_SERIALIZABLE(std::vector<double>)");
    EXPECT_THROW(Serialization::Bindings(Orphan::StaticType()), Engine::InvalidOperationException);
}

// ---------------------------------------------------------------- values

TEST(Enums, ReadByNameOrNumberAndWriteNumbers) {
    std::string error;
    std::vector<Kind> kinds;
    // Names and numbers may be mixed in one list. With ot, aoe and none as 0, 1 and 2, the input
    // reads as aoe, aoe, none, ot and is written back as [1,1,2,0].
    ASSERT_TRUE(Serialization::TryRead(std::string_view(R"(["aoe", 1, "none", 0])"), kinds, error)) << error;
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::aoe, Kind::aoe, Kind::none, Kind::ot}));
    EXPECT_EQ(Serialization::ToText(kinds), "[1,1,2,0]");
    EXPECT_EQ(Engine::Enums::Name(Kind::aoe), "aoe");
    EXPECT_EQ(Engine::Enums::Parse<Kind>("none"), Kind::none);
    // Names are matched with their case, and an unknown one gives an empty optional.
    EXPECT_EQ(Engine::Enums::Parse<Kind>("None"), std::nullopt);
    EXPECT_EQ(Engine::Enums::Parse<Engine::Ease>("InOutSine"), Engine::Ease::InOutSine);
}

TEST(Dictionaries, AreKeyedByEnumNamesOrTexts) {
    std::map<Kind, float> bonus{{Kind::ot, 1.5f}, {Kind::aoe, 2}};
    // As a key an enum is written by name, although as a value it is written as a number. The
    // order is that of the map, by enum value, so ot comes before aoe.
    EXPECT_EQ(Serialization::ToText(bonus), R"({"ot":1.5,"aoe":2.0})");
    std::map<Kind, float> read;
    std::string error;
    // A key may also be the number as text: "0" stands for ot.
    ASSERT_TRUE(Serialization::TryRead(std::string_view(R"({"aoe": 2, "0": 1.5})"), read, error)) << error;
    EXPECT_EQ(read, bonus);
}

TEST(CurvesAndGradients, SurviveTheirJsonForm) {
    TurretConfig config;
    config.curve = Engine::AnimationCurve({{0, 1, 0, 0}, {4, 9, 2, 2}});
    config.fade = Engine::Gradient::Between(Engine::Color{1, 0, 0, 1}, Engine::Color{0, 0, 1, 0});
    TurretConfig read;
    std::string error;
    ASSERT_TRUE(Serialization::TryRead(Serialization::ToJson(config.curve), read.curve, error)) << error;
    ASSERT_TRUE(Serialization::TryRead(Serialization::ToJson(config.fade), read.fade, error)) << error;
    // The times 0 and 4 hit the keys, 1 and 2.5 lie between them, where lost tangents would change
    // the result, and 7 lies past the end.
    for (float t : {0.0f, 1.0f, 2.5f, 4.0f, 7.0f})
        EXPECT_FLOAT_EQ(read.curve.Evaluate(t), config.curve.Evaluate(t)) << t;
    // Halfway from opaque red to transparent blue, red, blue and alpha each stand at 0.5.
    const Engine::Color half = read.fade.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.b, 0.5f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
}

TEST(HandWrittenConverters, ReadAndWriteTheirOwnForm) {
    Wallet wallet;
    std::string error;
    ASSERT_TRUE(Serialization::TryRead(std::string_view(R"({"money": "12.34"})"), wallet, error)) << error;
    EXPECT_EQ(wallet.money.value, 1234);
    EXPECT_EQ(Serialization::ToText(wallet), R"({"money":"12.34"})");
    // The bare number is refused although its digits are the same, because the converter accepts
    // text alone.
    EXPECT_FALSE(Serialization::TryRead(std::string_view(R"({"money": 12.34})"), wallet, error));
    EXPECT_EQ(error, "/money: expected money as \"units.cents\", got 12.34");
}

// ---------------------------------------------------------------- saved records

Grid SampleGrid() {
    Grid grid;
    grid.otPriceId = 3;
    grid.aoePriceId = 1;
    grid.cellData = {Cell{4, 2, Kind::ot}, Cell{0, 1, Kind::aoe}};
    return grid;
}

// The expected texts fix field names, order and spacing together, so reordering the fields of a
// record changes its saved form.
TEST(SavedRecords, AreCompactWithFieldsInDeclaredOrder) {
    EXPECT_EQ(
        Serialization::ToText(SampleGrid()),
        R"({"otPriceId":3,"aoePriceId":1,"cellData":[{"id":4,"lvl":2,"type":0},{"id":0,"lvl":1,"type":1}]})");
    AssetsTest::Stats stats;
    // Written as 0.1, not as the longer decimal that shows when the float is widened to double.
    stats.range = 0.1f;
    EXPECT_EQ(Serialization::ToText(stats), R"({"type":0,"lvl":0,"range":0.1})");
}

TEST(SavedRecords, ReadLenientlyAboutMembers) {
    const Grid expected = SampleGrid();
    struct Case {
        const char* text;
        int otPriceId;
        std::size_t cells;
    };
    // The first text has its members in another order, the second carries the unknown members "x"
    // and "v", and the third leaves out otPriceId.
    for (
        const Case& c :
        {Case{
             R"({"cellData":[{"type":0,"lvl":2,"id":4},{"id":0,"lvl":1,"type":1}],"aoePriceId":1,"otPriceId":3})",
             3, 2},
         Case{
             R"({"otPriceId":3,"aoePriceId":1,"cellData":[{"id":4,"lvl":2,"type":0,"x":1},{"id":0,"lvl":1,"type":1}],"v":2})",
             3, 2},
         Case{R"({"aoePriceId":1,"cellData":[]})", 0, 0}}) {
        // A new grid for each case, so an absent otPriceId is seen to keep its default of 0.
        Grid grid;
        std::string error;
        ASSERT_TRUE(Serialization::TryRead(std::string_view(c.text), grid, error)) << c.text << ": " << error;
        EXPECT_EQ(grid.otPriceId, c.otPriceId) << c.text;
        EXPECT_EQ(grid.aoePriceId, 1) << c.text;
        ASSERT_EQ(grid.cellData.size(), c.cells) << c.text;
        for (std::size_t i = 0; i < c.cells; ++i)
            EXPECT_EQ(grid.cellData[i], expected.cellData[i]) << c.text;
    }
}

TEST(SavedRecords, ReportBadTextWithoutThrowingAndKeepTheValue) {
    struct Case {
        std::string_view text;
        const char* error;
    };
    // In the second case the text is 15 characters long, so its end is met at column 16. The third
    // fails deep inside a cell, when part of the list has already been looked at.
    for (const Case& c :
         {Case{"", "no JSON: the text is empty"},
          Case{R"({"otPriceId":3,)",
               "not JSON: parse error at line 1, column 16: syntax error while parsing object key - "
               "unexpected end of input; expected string literal"},
          Case{R"({"cellData":[{"lvl":"two"}]})", "/cellData/0/lvl: expected a 32-bit integer, got \"two\""},
          Case{R"([1,2])", "/: expected an object with the fields of Grid, got [1,2]"}}) {
        // Starts with known content so that the comparison at the end can tell whether a failed
        // read changed any of it.
        Grid grid = SampleGrid();
        std::string error;
        EXPECT_FALSE(Serialization::TryRead(c.text, grid, error)) << c.text;
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Serialization::ToText(grid), Serialization::ToText(SampleGrid())) << c.text;
    }
}

TEST(SavedRecords, RefuseToWriteReferences) {
    // The reference is empty, and even that is not written as null, although null is a form that
    // reading a reference accepts.
    Engine::Ref<Engine::GameObject> reference;
    EXPECT_THROW(Serialization::ToJson(reference), std::invalid_argument);
}

} // namespace
