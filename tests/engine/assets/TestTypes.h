/*
 * Gives the assets tests a set of types that cover what a file can describe: plain values, nested
 * records, lists, maps, curves and references. Each record or component with fields lists them in
 * a static Describe, which ties a saved name to a member; TestTypes.cpp then registers the types.
 * Probe also logs its lifecycle hooks, so tests can check when an object came alive relative to
 * its data.
 */
#pragma once
// Classes, records and an enum that the assets tests read from their fixture files.
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Gradient.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/tween/Ease.h"

#include <map>
#include <string>
#include <vector>

namespace AssetsTest {

// Zero is ot, not none. Stats and Cell start as ot, while TurretConfig starts as none.
enum class Kind { ot = 0, aoe = 1, none = 2 };

// TurretConfig uses this record in three ways: as a single field, as a list element and as a map
// value. Equality compares member by member, with range compared exactly.
struct Stats {
    ENGINE_RECORD(Stats)
public:
    static void Describe(Engine::TypeBuilder<Stats>& type) {
        type.Field("type", &Stats::type).Field("lvl", &Stats::lvl).Field("range", &Stats::range);
    }
    Kind type = Kind::ot;
    int lvl = 0;
    float range = 0;
    bool operator==(const Stats&) const = default;
};

// Saved in the order id, lvl, type.
struct Cell {
    ENGINE_RECORD(Cell)
public:
    // Shares lvl and type with Stats but puts type last, where Stats puts it first.
    static void Describe(Engine::TypeBuilder<Cell>& type) {
        type.Field("id", &Cell::id).Field("lvl", &Cell::lvl).Field("type", &Cell::type);
    }
    int id = 0;
    int lvl = 0;
    Kind type = Kind::ot;
    bool operator==(const Cell&) const = default;
};

// A record that holds a list of other records. It has no operator==, so its numbers and cells are
// compared one by one.
struct Grid {
    ENGINE_RECORD(Grid)
public:
    static void Describe(Engine::TypeBuilder<Grid>& type) {
        type.Field("otPriceId", &Grid::otPriceId)
            .Field("aoePriceId", &Grid::aoePriceId)
            .Field("cellData", &Grid::cellData);
    }
    int otPriceId = 0;
    int aoePriceId = 0;
    std::vector<Cell> cellData;
};

// Every kind of value a config can hold.
class TurretConfig final : public Engine::ScriptableObject {
    ENGINE_TYPE(TurretConfig, Engine::ScriptableObject)
public:
    // The string is the field's name in the data and the pointer says where it goes. A member
    // added below also needs a Field call here to be described.
    static void Describe(Engine::TypeBuilder<TurretConfig>& type) {
        type.Field("count", &TurretConfig::count)
            .Field("speed", &TurretConfig::speed)
            .Field("precise", &TurretConfig::precise)
            .Field("armed", &TurretConfig::armed)
            .Field("title", &TurretConfig::title)
            .Field("offset", &TurretConfig::offset)
            .Field("aim", &TurretConfig::aim)
            .Field("turn", &TurretConfig::turn)
            .Field("tint", &TurretConfig::tint)
            .Field("kind", &TurretConfig::kind)
            .Field("ease", &TurretConfig::ease)
            .Field("levels", &TurretConfig::levels)
            .Field("stats", &TurretConfig::stats)
            .Field("best", &TurretConfig::best)
            .Field("bonus", &TurretConfig::bonus)
            .Field("named", &TurretConfig::named)
            .Field("curve", &TurretConfig::curve)
            .Field("fade", &TurretConfig::fade)
            .Field("startLevel", &TurretConfig::startLevel)
            .Field("prefab", &TurretConfig::prefab);
    }
    int count = 0;
    float speed = 0;
    double precise = 0;
    bool armed = false;
    // Starts non-empty, so a title nobody touched differs from one set to empty text.
    std::string title = "untitled";
    Engine::Vector2 offset{0};
    Engine::Vector3 aim{0};
    Engine::Quaternion turn{1, 0, 0, 0};
    Engine::Color tint;
    Kind kind = Kind::none;
    Engine::Ease ease = Engine::Ease::Linear;
    std::vector<int> levels;
    std::vector<Stats> stats;
    Stats best;
    // Keyed by the enum, whose names are registered in TestTypes.cpp; the map below is keyed by
    // free text.
    std::map<Kind, float> bonus;
    std::map<std::string, Stats> named;
    Engine::AnimationCurve curve;
    Engine::Gradient fade;
    Engine::ReactiveProperty<int> startLevel;
    Engine::Ref<Engine::GameObject> prefab;
};

// Notes its hooks in a journal: "label.Awake" and what it saw then.
class Probe final : public Engine::Behaviour {
    ENGINE_TYPE(Probe, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<Probe>& type) {
        type.Field("label", &Probe::label).Field("target", &Probe::target);
    }
    // One list shared by all probes and kept until the process ends. Entries pile up across
    // objects and tests, so clear it before checking an order.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    std::string label = "probe";
    Engine::Ref<Engine::Transform> target;
    // Minus one means Awake has not run; 0 means it ran and the root had no children.
    int childrenSeenInAwake = -1; // of the object's root, when Awake ran

protected:
    void Awake() override;
    // The label is read when the hook runs, so an entry also shows whether the data was in place
    // by then: a probe still holding its default writes "probe.OnEnable".
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override { Journal().push_back(label + ".Start"); }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

// Covers references from a component: to a transform, to another Barrel, to a config asset and to
// a list of transforms. Two barrels may name each other as twin, which makes a cycle.
class Barrel final : public Engine::Behaviour {
    ENGINE_TYPE(Barrel, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<Barrel>& type) {
        type.Field("muzzle", &Barrel::muzzle)
            .Field("twin", &Barrel::twin)
            .Field("config", &Barrel::config)
            .Field("points", &Barrel::points)
            .Field("heat", &Barrel::heat)
            .Field("charges", &Barrel::charges);
    }
    Engine::Ref<Engine::Transform> muzzle;
    Engine::Ref<Barrel> twin;
    Engine::Ref<TurretConfig> config;
    std::vector<Engine::Ref<Engine::Transform>> points;
    float heat = 0;
    Engine::ReactiveProperty<int> charges;
};

// A transform of its own kind: an object holds one transform, so a second is refused.
class Pivot final : public Engine::Transform {
    ENGINE_TYPE(Pivot, Engine::Transform)
};

} // namespace AssetsTest
