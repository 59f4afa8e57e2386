#pragma once
// The game as it starts, on a copy of the content whose only levels are the test's own small
// ones (written as JSON by the test), with ways to reach the loaded level's battle parts and to
// make tanks and bullets in it. Tests drive the manual clock.
#include "app/flow/GameSceneFixture.h"

#include "app/DataContainers/CLevelData.h"
#include "app/DataContainers/ESide.h"
#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CBullet.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/CFloatingText.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CTank.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace TestSupport {

// A spawn place of a spot, as a level file writes it.
Engine::Json NormalPlace(const std::string& kind, int lvl, const Engine::Vector3& position, float yaw = 0);
Engine::Json BossPlace(int bossId, const Engine::Vector3& position, float yaw = 0);

struct Spot {
    std::string name;
    Engine::Vector3 position{0};
    std::vector<Engine::Json> places;
    float yaw = 0;
};

// A small level named `name`: a straight path along +z of `length`, the column at its start with
// its hit-point bar, an empty grid, the enemy container with the spots, four cameras (the start
// camera looking at the first spot from behind the column) and ground.
Engine::Json BattleLevel(const std::string& name, const std::vector<Spot>& spots, float length = 60);

class BattleTest : public GameSceneTest {
protected:
    // Boots the game on the levels (name, level file), played in this order; `edit` may change the
    // copied content first.
    void BootOn(const std::vector<std::pair<std::string, Engine::Json>>& levels,
                const std::function<void(const std::filesystem::path&)>& edit = nullptr);
    // A component of the system class on the game scene (null when there is none).
    template <class T> static T* System() { return Engine::GameObject::FindObjectOfType<T>(); }
    // A tank on the layer "tank" made in code: a 1 m box collider per entry of `colliders` (offsets
    // from its centre), hit points with the bar template above it, a kinematic body; its hits are
    // counted in `hits`.
    Quarvin::Pavrel::Components::CTank* Dummy(const std::string& name,
                                              Quarvin::Ostrand::DataContainers::ESide side,
                                              const Engine::Vector3& position,
                                              std::vector<Engine::Vector3> colliders = {Engine::Vector3(0)});
    int Hits(const Quarvin::Pavrel::Components::CTank* tank) const;
    // The hit texts on show in the level now.
    std::vector<Quarvin::Pavrel::Components::CFloatingText*> HitTexts() const;

    Quarvin::Ostrand::DataContainers::CLevelData* level() const;
    Quarvin::Pavrel::Components::CBattleContainer* container() const;
    Quarvin::Pavrel::Components::CPlayer* column() const;
    Quarvin::Pavrel::Components::CEnemySpot* spot(const std::string& name) const;

    // A copy of a tank template under the level, of the side, at the position; it registers with
    // the systems in the next late frame.
    Quarvin::Pavrel::Components::CTank* Tank(const std::string& templatePath,
                                             Quarvin::Ostrand::DataContainers::ESide side,
                                             const Engine::Vector3& position);
    // A bullet from the game pool at `from`, filled as a shot is (kind, side, target, values); it
    // starts flying when it registers in the next late frame.
    Quarvin::Pavrel::Components::CBullet* Fire(const Engine::Vector3& from,
                                               Quarvin::Ostrand::DataContainers::EBullet kind,
                                               Quarvin::Ostrand::DataContainers::ESide side,
                                               Quarvin::Pavrel::Components::CTank* target, float flyTime,
                                               float damage = 10, float aoeRadius = 0, float height = 0);
    // Frames of `seconds` (real and game time, time scale 1) each.
    void Frames(int count);
    int ErrorsContaining(const std::string& text) const { return log.Count(Engine::LogType::Error, text); }

    std::map<const Quarvin::Pavrel::Components::CTank*, int> hits;
};

} // namespace TestSupport
