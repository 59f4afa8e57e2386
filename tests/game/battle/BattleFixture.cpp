/*
 * Builds small levels as JSON, boots the game on them, and then finds or makes battle objects in
 * the running level. BattleLevel nests places in spots and spots in one object tree whose
 * references are paths starting at the level's name. BootOn writes such trees into a copy of the
 * content and puts them in the level list before it starts the game. The lookups go through
 * level(), which asks the world on every call, so they follow a level change. Tank, Fire and Dummy
 * parent what they make to that level without a null check, so BootOn has to come first. Dummy's
 * listeners fill `hits`, which Hits reads.
 */
#include "BattleFixture.h"

#include "app/AppManagers/MConfig.h"
#include "app/Configs/PrefabConfig.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/battle/CHealth.h"
#include "game/battle/CHealthBarView.h"

#include <fstream>

namespace TestSupport {

using Engine::Json;
using Engine::Vector3;
using Quarvin::Ostrand::DataContainers::EBullet;
using Quarvin::Ostrand::DataContainers::ESide;
using namespace Quarvin::Pavrel::Components;
using Selvane::Common::ManagersCore::Managers;

namespace {

Json Xyz(const Vector3& v) {
    return Json::array({v.x, v.y, v.z});
}

// Wraps one component in an object of its own. The name is a placeholder that BattleLevel
// replaces, and the yaw turns the place about the y axis only.
Json Place(Json place, const Vector3& position, float yaw) {
    return {{"name", "Place"},
            {"transform", {{"position", Xyz(position)}, {"rotation", Json::array({0, yaw, 0})}}},
            {"components", Json::array({std::move(place)})}};
}

// The rotation comes from the line between the two points, so they must differ. PlayerCam at (0,
// 9, -9) looking at the origin gets the direction (0, -9, 9), which is 45 degrees downwards.
Json Camera(const std::string& name, const Vector3& position, const Vector3& lookAt, int priority) {
    const Vector3 forward = lookAt - position;
    const Vector3 euler = Engine::Quaternions::EulerAngles(Engine::Quaternions::LookRotation(forward));
    return {{"name", name},
            {"transform", {{"position", Xyz(position)}, {"rotation", Xyz(euler)}}},
            {"components", Json::array({{{"class", "Engine.VirtualCamera"}, {"priority", priority}}})}};
}

} // namespace

Json NormalPlace(const std::string& kind, int lvl, const Vector3& position, float yaw) {
    return Place({{"class", "Quarvin.Pavrel.Components.CSpawnPlace"},
                  {"unitType", "Normal"},
                  {"typeLvl", {{"type", kind}, {"lvl", lvl}}}},
                 position, yaw);
}

// A boss is picked by its id alone, so this place has no typeLvl, unlike a normal one.
Json BossPlace(int bossId, const Vector3& position, float yaw) {
    return Place(
        {{"class", "Quarvin.Pavrel.Components.CSpawnPlace"}, {"unitType", "Boss"}, {"bossId", bossId}},
        position, yaw);
}

Json BattleLevel(const std::string& name, const std::vector<Spot>& spots, float length) {
    Json spotObjects = Json::array();
    for (const Spot& s : spots) {
        // The Enemies object has to be here under this exact name, because the spot's container
        // reference below ends in it.
        Json children = Json::array({{{"name", "Enemies"}}});
        int i = 0;
        // Taken by value, so renaming the place leaves the caller's Spot as it was.
        for (Json place : s.places) {
            place["name"] = "Place_" + std::to_string(i++);
            children.push_back(std::move(place));
        }
        // Must match the nesting built at the end: spot One of level Tanks is Tanks/Battle/One.
        // Two spots of the same name in a level would share one path.
        const std::string path = name + "/Battle/" + s.name;
        spotObjects.push_back(
            {{"name", s.name},
             {"transform", {{"position", Xyz(s.position)}, {"rotation", Json::array({0, s.yaw, 0})}}},
             {"components", Json::array({{{"class", "Quarvin.Pavrel.Components.CEnemySpot"},
                                          {"fakeTankAnimCfg", {{"asset", "Configs/TankAnimConfigFromChest"}}},
                                          {"camPivot", {{"ref", path}}},
                                          {"container", {{"ref", path + "/Enemies"}}}}})},
             {"children", std::move(children)}});
    }
    // The start camera needs something to look at even when the level has no spots. With a first
    // spot at (0, 0, 12) it stands at (0, 5, 3).
    const Vector3 firstSpot = spots.empty() ? Vector3(0, 0, 10) : spots.front().position;
    Json column = {
        {"name", "Player"},
        {"components",
         Json::array(
             {{{"class", "Quarvin.Pavrel.Components.CPlayer"}, {"followSpeed", 4}},
              {{"class", "Engine.SplineFollower"}, {"spline", {{"ref", name + "/Path"}}}, {"follow", false}},
              {{"class", "Engine.Rigidbody"}, {"isKinematic", true}, {"useGravity", false}},
              {{"class", "Engine.BoxCollider"}, {"isTrigger", true}, {"size", Json::array({4, 1, 4})}}})},
        {"children",
         Json::array({{{"name", "Grid"},
                       {"components", Json::array({{{"class", "Quarvin.Pavrel.Components.CBattleGrid"}}})}},
                      {{"template", "Prefabs/Battle/HealthBar"},
                       {"name", "ColumnBar"},
                       {"transform", {{"position", Json::array({0, 2.5, 0})}}},
                       {"overrides", Json::array({{{"path", ""},
                                                   {"class", "Quarvin.Ostrand.CHealthBarView"},
                                                   {"fields", {{"side", "player"}}}}})}}})}};
    // The order of the children matters, as CCams lists its cameras in hierarchy order. StartCam
    // has priority 20 against 10 for the other three.
    Json cams = {{"name", "Cams"},
                 {"components", Json::array({{{"class", "Quarvin.Pavrel.Components.CCams"}}})},
                 {"children", Json::array({Camera("PlayerCam", {0, 9, -9}, {0, 0, 0}, 10),
                                           Camera("BossCam", {0, 7, -7}, {0, 0, 0}, 10),
                                           Camera("StartCam", firstSpot + Vector3(0, 5, -9), firstSpot, 20),
                                           Camera("EndCam", {0, 6, -10}, {0, 0, 0}, 10)})}};
    // The root must carry `name`, since the references to the path and the spots begin with it.
    return {{"objects",
             Json::array(
                 {{{"name", name},
                   {"components", Json::array({{{"class", "Quarvin.Ostrand.DataContainers.CLevelData"}}})},
                   {"children",
                    Json::array(
                        {{{"name", "Ground"},
                          {"components", Json::array({{{"class", "Engine.NavMeshSurface"}}})}},
                         {{"name", "Path"},
                          {"components",
                           Json::array({{{"class", "Engine.SplinePath"},
                                         {"points", Json::array({Xyz({0, 0, 0}), Xyz({0, 0, length})})}}})}},
                         column,
                         {{"name", "Battle"},
                          {"components",
                           Json::array({{{"class", "Quarvin.Pavrel.Components.CBattleContainer"}}})},
                          {"children", spotObjects}},
                         cams})}}})}};
}

void BattleTest::BootOn(const std::vector<std::pair<std::string, Json>>& levels,
                        const std::function<void(const std::filesystem::path&)>& edit) {
    const std::filesystem::path content = CopyContent();
    // Runs before the level files and the level list are written, so an edit to either of the two
    // config values set below is overwritten, while other changes to that file are kept.
    if (edit) edit(content);
    Json names = Json::array();
    for (const auto& [name, file] : levels) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before Boot. The name is both the file's stem and its entry in the
        // list.
        std::ofstream(content / "Levels" / (name + ".json")) << file.dump(2);
        names.push_back(name);
    }
    const std::filesystem::path configPath = content / "Configs" / "LevelsConfig.json";
    // The reading stream is closed again by the end of this statement, before the same path is
    // opened for writing and truncated.
    Json config = Json::parse(std::ifstream(configPath));
    config["Levels"] = names;
    config["whenAllLevelsCompletedChoose"] = "LoopAll";
    std::ofstream(configPath) << config.dump(2);
    Boot(true);
}

Quarvin::Ostrand::DataContainers::CLevelData* BattleTest::level() const {
    return world()->CurrentLevel.Value().TryGet();
}

// Null both when no level is loaded and when the level has no container; column() works the same
// way.
CBattleContainer* BattleTest::container() const {
    return level() ? level()->battleContainer.TryGet() : nullptr;
}

CPlayer* BattleTest::column() const {
    return level() ? level()->player.TryGet() : nullptr;
}

// Matches the object's name, not its path, so with equal names the first spot found is returned.
CEnemySpot* BattleTest::spot(const std::string& name) const {
    for (CEnemySpot* s : Engine::GameObject::FindObjectsOfType<CEnemySpot>())
        if (s->gameObject().Name() == name) return s;
    return nullptr;
}

CTank* BattleTest::Tank(const std::string& templatePath, ESide side, const Vector3& position) {
    CTank* prefab = Engine::Resources::Load<CTank>(templatePath);
    EXPECT_TRUE(prefab) << templatePath;
    // EXPECT_TRUE only records the failure and goes on, so a missing template has to return here.
    // Callers must be ready for null.
    if (!prefab) return nullptr;
    CTank* tank =
        Engine::Instantiate(*prefab, position, Engine::Quaternions::Identity(), level()->tr.TryGet());
    // Set before the next late frame, so the tank already has its side when it registers.
    tank->side.Value(side);
    return tank;
}

CBullet* BattleTest::Fire(const Vector3& from, EBullet kind, ESide side, CTank* target, float flyTime,
                          float damage, float aoeRadius, float height) {
    auto* config = Managers::Resolve<Quarvin::Ostrand::AppManagers::MConfig>();
    auto* pool = Managers::Resolve<Selvane::Common::Modules::Pool::MPool>();
    CBullet& prefab = *config->Prefab()->bulletPrefab;
    Engine::Transform* shot =
        pool->Spawn(prefab.gameObject(), from, Engine::Quaternions::Identity(), level()->tr.TryGet());
    CBullet* b = shot->gameObject().GetComponent<CBullet>();
    // A pooled bullet may have flown before, so each value of the shot is written, the zero
    // defaults too.
    b->side = side;
    b->targetTank = target;
    b->damage = damage;
    b->aoeRadius = aoeRadius;
    b->bulletHeight = height;
    b->bulletFlyTime = flyTime;
    // Set after the plain fields, so whatever reacts to the kind finds the bullet filled.
    b->type.Value(kind);
    return b;
}

CTank* BattleTest::Dummy(const std::string& name, ESide side, const Vector3& position,
                         std::vector<Vector3> colliders) {
    Engine::GameObject* go = Engine::GameObject::Create(name, level()->tr.TryGet());
    // Kept off while it is put together, so it comes up with its colliders, health link and side
    // already in place.
    go->SetActive(false);
    go->layer(Engine::LayerMask::NameToLayer("tank"));
    go->transform().position(position);
    go->AddComponent<Engine::Rigidbody>()->isKinematic(true);
    for (const Vector3& offset : colliders) {
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->center(offset);
        box->isTrigger(true);
    }
    CTank* tank = go->AddComponent<CTank>();
    CHealth* health = go->AddComponent<CHealth>();
    tank->health = health;
    // The bar is optional: without the template the tank still gets its hit points, and no failure
    // is recorded.
    if (auto* bar = Engine::Resources::Load<Quarvin::Ostrand::CHealthBarView>("Prefabs/Battle/HealthBar")) {
        health->healthBar = Engine::Instantiate(*bar, &go->transform());
        health->healthBar->transform().localPosition({0, 1.8f, 0});
    }
    tank->side.Value(side);
    go->SetActive(true);
    // The first hit creates the entry at 0 and raises it to 1. The listener holds the fixture
    // itself, so the tank must not be hit once the fixture is gone.
    tank->Hit.Subscribe([this, tank](const Engine::Ref<CBullet>&) { ++hits[tank]; });
    return tank;
}

int BattleTest::Hits(const CTank* tank) const {
    // Looks up without inserting. A tank that was never hit, or was not made by Dummy, gives 0.
    auto it = hits.find(tank);
    return it == hits.end() ? 0 : it->second;
}

std::vector<CFloatingText*> BattleTest::HitTexts() const {
    std::vector<CFloatingText*> shown;
    for (CFloatingText* text : Engine::GameObject::FindObjectsOfType<CFloatingText>())
        if (text->transform().parent() == level()->tr.TryGet() && text->gameObject().activeInHierarchy())
            shown.push_back(text);
    return shown;
}

void BattleTest::Frames(int count) {
    runtime.RunFrames(count);
}

} // namespace TestSupport
