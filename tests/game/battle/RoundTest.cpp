// Whole rounds on the shipped first level through the game's own input: tanks bought with the
// game screen's button and merged by a finger, then Fight; the column rides, fights at every spot
// and wins, or, with a grid too weak for the enemies, loses. Each checks the outcome, the money
// (the buys' prices and every enemy's kill money, which the hits pay out in full by the time it
// dies) and the saved values.
#include "ButtonCentre.h"
#include "app/flow/GameSceneFixture.h"

#include "app/AppManagers/MGame.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CEnemySpot.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"
#include "game/grid/CTank.h"
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using Engine::InputEvent;
using Engine::Vector2;
using Quarvin::Pavrel::Components::CCell;
using Quarvin::Pavrel::Components::CPlayer;
using Quarvin::Pavrel::Components::CTank;

class Round : public TestSupport::GameSceneTest {
protected:
    void Start(const std::string& grid) {
        Engine::Screen::SetResolution(540, 960);
        Engine::PlayerPrefs::SetString("gridData", grid);
        Engine::PlayerPrefs::SetInt("Titorial", 3); // past the tutorial: every buy button is offered
        Boot();
        for (int i = 0; i < 120; ++i)
            runtime.Step();
    }
    CCell& Cell(int id) const { return *world()->CurrentLevel.Value()->grid->cells.at(id); }
    CPlayer& Column() const { return *world()->CurrentLevel.Value()->player; }
    Vector2 OnCell(int id) const {
        const Engine::Vector3 p =
            Engine::Camera::main()->WorldToScreenPoint(Cell(id).tr->position() + Engine::Vector3(0, 0.3f, 0));
        return {p.x, p.y};
    }
    static Vector2 OnButton(const std::string& name) { return TestSupport::ButtonCentre(name); }
    void Touch(InputEvent::Kind kind, Vector2 at) {
        fingers.Push(InputEvent::Pointer(kind, 0, at));
        runtime.Step();
    }
    void Tap(Vector2 at) {
        Touch(InputEvent::Kind::PointerDown, at);
        Touch(InputEvent::Kind::PointerUp, at);
        runtime.Step();
    }
    void Drag(Vector2 from, Vector2 to) {
        Touch(InputEvent::Kind::PointerDown, from);
        for (int i = 1; i <= 8; ++i)
            Touch(InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(i) / 8));
        Touch(InputEvent::Kind::PointerUp, to);
        runtime.Step();
    }
    // Every enemy of the level with its kill money, as spawned.
    float KillMoney() const {
        float sum = 0;
        for (const auto& spot : world()->CurrentLevel.Value()->battleContainer->EnemySpotsList)
            for (const auto& tank : spot->tankList)
                sum += tank->moneyForKill;
        return sum;
    }
    // What the end screen pays for a round of the level with that index, as the shipped economy says.
    static float RoundReward(int level) {
        const auto economy = nlohmann::json::parse(
            std::ifstream(std::filesystem::path(TANKMERGE_ASSETS) / "Configs" / "EconomyConfig.json"));
        return economy.at("levelRewards").at(level).get<float>();
    }
    bool Finished() const { return !journal.empty() && journal.back().rfind("finished", 0) == 0; }

    Engine::InputSystem fingers;
};

// Every cell but the two front left ones holds an aoe tank, so that the two bought tanks take
// those two.
std::string TwoFreeCells() {
    std::string cells;
    for (int id = 2; id < 12; ++id)
        cells += (cells.empty() ? "" : ",") + Engine::Format(R"({{"id":{0},"lvl":3,"type":1}})", id);
    return R"({"otPriceId":0,"aoePriceId":0,"cellData":[)" + cells + "]}";
}

TEST_F(Round, BoughtMergedAndFoughtToTheEndIsWon) {
    Start(TwoFreeCells());
    Tap(OnButton("BuyOt"));
    Tap(OnButton("BuyOt"));
    Drag(OnCell(0), OnCell(1));
    ASSERT_EQ(Cell(1).Level.Value(), 2) << "the two bought tanks merged";
    const float moneyAtFight = data()->Money.Value();
    const float reward = RoundReward(data()->Level.Value());
    EXPECT_EQ(moneyAtFight, 15.0f - 5 - 7) << "the start money less the two prices";
    const float killMoney = KillMoney();
    ASSERT_GT(killMoney, 0.0f);
    float reachedAt = -1, endedAt = -1;
    Column().ReachedSplineEnd.Subscribe([&] { reachedAt = Engine::Time::unscaledTime(); });
    game()->GameplayEnded.Subscribe([&](bool) { endedAt = Engine::Time::unscaledTime(); });
    int arrivals = 0;
    Column().OnSpot.Subscribe([&](const auto&) { ++arrivals; });

    Tap(OnButton("Fight"));
    ASSERT_TRUE(runtime.RunUntil([this] { return Finished(); }, 120)) << "the round ends";
    EXPECT_EQ(journal, (std::vector<std::string>{"pre won", "finished won"}));
    EXPECT_EQ(arrivals,
              static_cast<int>(world()->CurrentLevel.Value()->battleContainer->EnemySpotsList.size()))
        << "the column stopped at every spot";
    EXPECT_EQ(world()->CurrentLevel.Value()->battleContainer->enemiesList.Count(), 0);
    EXPECT_GE(Column().splinePercent.Value(), 0.95);
    EXPECT_NEAR(endedAt - reachedAt, 1.0f, 0.05f) << "won one second after 95 % of the path";
    EXPECT_FLOAT_EQ(data()->Money.Value(), moneyAtFight + killMoney + reward)
        << "every enemy paid its kill money, and the end screen the round's reward";
    EXPECT_GT(Column().Hp.Value(), 0.0f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat("Money"), data()->Money.Value());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("WinsAmount"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("LosesAmount"), 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Error), std::vector<std::string>{});
    EXPECT_EQ(log.Messages(Engine::LogType::Exception), std::vector<std::string>{});
}

TEST_F(Round, AColumnTooWeakForTheEnemiesIsLost) {
    // Enemies that deal their share of the column's hit points in a quarter of a shot.
    const auto content = CopyContent();
    auto core = nlohmann::json::parse(std::ifstream(content / "Configs" / "CoreConfig.json"));
    for (auto& key : core["fightTimeCurve"]["keys"])
        key["value"] = 0.25;
    std::ofstream(content / "Configs" / "CoreConfig.json") << core.dump(2);
    Engine::Screen::SetResolution(540, 960);
    Engine::PlayerPrefs::SetString(
        "gridData", R"({"otPriceId":0,"aoePriceId":0,"cellData":[{"id":1,"lvl":1,"type":0}]})");
    Engine::PlayerPrefs::SetInt("Titorial", 3);
    Boot(true);
    for (int i = 0; i < 120; ++i)
        runtime.Step();
    Tap(OnButton("BuyOt"));
    const float moneyAtFight = data()->Money.Value();
    const float reward = RoundReward(data()->Level.Value());
    EXPECT_EQ(moneyAtFight, 15.0f - 5);
    std::vector<Engine::Ref<CTank>> enemies; // the killed ones leave their spot's list
    for (const auto& spot : world()->CurrentLevel.Value()->battleContainer->EnemySpotsList)
        for (const auto& tank : spot->tankList)
            enemies.push_back(tank);
    int deaths = 0;
    Column().Die.Subscribe([&] { ++deaths; });

    Tap(OnButton("Fight"));
    ASSERT_TRUE(runtime.RunUntil([this] { return Finished(); }, 120)) << "the round ends";
    EXPECT_EQ(journal, (std::vector<std::string>{"pre lost", "finished lost"}));
    EXPECT_GE(deaths, 1);
    EXPECT_EQ(Column().Hp.Value(), 0.0f);
    EXPECT_LT(Column().splinePercent.Value(), 0.95) << "stopped at a spot";
    for (const auto& tank : world()->CurrentLevel.Value()->battleContainer->playersList)
        EXPECT_FALSE(tank && tank->gameObject().activeSelf()) << "every player tank exploded";
    float paid = 0;
    for (const auto& tank : enemies)
        paid += tank->hitMoneyBuffer;
    EXPECT_FLOAT_EQ(data()->Money.Value(), moneyAtFight + paid + reward)
        << "every hit paid its share, and the end screen the round's reward";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("LosesAmount"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("WinsAmount"), 0);
}

} // namespace
