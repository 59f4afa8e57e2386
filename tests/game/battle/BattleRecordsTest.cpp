// What the battle records find for themselves when they are created.
#include "game/RecordFixture.h"

#include "engine/camera/VirtualCamera.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CBullet.h"
#include "game/battle/CCams.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/CPlayer.h"
#include "game/battle/CSpawnPlace.h"

namespace {

using namespace Quarvin::Pavrel::Components;
using Quarvin::Ostrand::DataContainers::EBullet;
using Quarvin::Ostrand::DataContainers::EUnitType;

// Each test builds its tree with Object, adds the records and only then calls Bring, so the checks
// see what the records found with the whole tree in place.
class BattleRecords : public TestSupport::RecordTest {
protected:
    // A spot with a place of each given kind (none leaves the place's fresh kind).
    CEnemySpot* Spot(const std::string& name, std::initializer_list<EUnitType> kinds,
                     Engine::GameObject* parent) {
        Engine::GameObject* go = Object(name, parent);
        CEnemySpot* spot = go->AddComponent<CEnemySpot>();
        int i = 0;
        for (EUnitType kind : kinds) {
            CSpawnPlace* place = Object("Place" + std::to_string(i++), go)->AddComponent<CSpawnPlace>();
            if (kind != EUnitType::none) place->unitType = kind;
        }
        return spot;
    }
};

TEST_F(BattleRecords, SpotsCollectTheirPlacesAndTheContainerEverySpotOfTheScene) {
    Engine::GameObject* level = Object("Level");
    Engine::GameObject* battle = Object("Battle", level);
    CBattleContainer* container = battle->AddComponent<CBattleContainer>();
    // The spots hang under the level, beside Battle and not below it, so the count of 2 shows that
    // the container looks beyond its own children.
    CEnemySpot* normal = Spot("Normal", {EUnitType::none, EUnitType::Normal}, level);
    CEnemySpot* boss = Spot("Boss", {EUnitType::Normal, EUnitType::Boss, EUnitType::Normal}, level);
    Bring(level);
    EXPECT_FALSE(normal->withBoss);
    // The boss place sits between two normal ones, so a single boss anywhere in the list must be
    // enough, not just in the first or last place.
    EXPECT_TRUE(boss->withBoss);
    ASSERT_EQ(boss->spawnPlaces.size(), 3u);
    EXPECT_TRUE(normal->spawnPlaces[0]->isNormal()); // a place whose kind was never set is Normal
    EXPECT_EQ(container->EnemySpotsList.size(), 2u);
    EXPECT_FALSE(boss->Dead.Value());
    EXPECT_EQ(boss->delayFollowSpeedAfterKill, 1.5f);
}

TEST_F(BattleRecords, CamerasAreListedInHierarchyOrderAndAnInactiveOneShiftsTheRest) {
    Engine::GameObject* root = Object("Cams");
    CCams* cams = root->AddComponent<CCams>();
    Engine::VirtualCamera* player = Object("Player", root)->AddComponent<Engine::VirtualCamera>();
    Engine::GameObject* bossObject = Object("Boss", root);
    bossObject->AddComponent<Engine::VirtualCamera>();
    // Switched off before Bring, so the listing never includes it and holds two cameras out of
    // three.
    bossObject->SetActive(false);
    Engine::VirtualCamera* start = Object("Start", root)->AddComponent<Engine::VirtualCamera>();
    Bring(root);
    // Stops the test on a wrong size, before the entries are indexed.
    ASSERT_EQ(cams->cams.size(), 2u);
    EXPECT_EQ(cams->cams[0], player);
    // Start is the third child but lands at index 1, so an index stands for a position among the
    // active cameras and not for a certain camera.
    EXPECT_EQ(cams->cams[1], start);
}

TEST_F(BattleRecords, TheColumnIsAliveOnlyAboveZeroAndANewBulletIsAnOtBullet) {
    Engine::GameObject* root = Object("Column");
    CPlayer* column = root->AddComponent<CPlayer>();
    CBullet* bullet = Object("Bullet", root)->AddComponent<CBullet>();
    Bring(root);
    // A fresh column has no hit points yet, so it does not count as alive until some are set.
    EXPECT_FALSE(column->IsAlive());
    // Just above zero, then exactly zero, which pins the limit as strictly greater than 0.
    column->Hp.Value(0.01f);
    EXPECT_TRUE(column->IsAlive());
    column->Hp.Value(0);
    EXPECT_FALSE(column->IsAlive());
    // An exact comparison works here because both sides are floats rounded from the same literal.
    EXPECT_EQ(column->stopFollowSpeedTime, 0.2f);
    EXPECT_EQ(bullet->type.Value(), EBullet::bulletOt);
    EXPECT_EQ(bullet->tr, &bullet->gameObject().transform());
}

} // namespace
