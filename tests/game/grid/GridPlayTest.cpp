// The merge phase played on the game scene: two tanks bought with the game screen's button and
// merged by a finger, through the touch input, the interface and the grid; then the same play as a
// script given to the game program, its screenshot checked by region and colour, and a second run
// of the program that finds the grid as the first one left it.
#include "app/flow/GameSceneFixture.h"
#include "engine/render/Picture.h"

#include "app/AppManagers/MInput.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"
#include "game/grid/CTank.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using Engine::InputEvent;
using Engine::Vector2;
using Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Pavrel::Components::CCell;

// Every cell but the two front left ones holds an aoe tank, so that the two bought tanks take
// those two, whichever the random pick chooses first.
std::string TwoFreeCells() {
    std::string cells;
    for (int id = 2; id < 12; ++id)
        cells += (cells.empty() ? "" : ",") + Engine::Format(R"({{"id":{0},"lvl":3,"type":1}})", id);
    return R"({"otPriceId":0,"aoePriceId":0,"cellData":[)" + cells + "]}";
}

class MergePhase : public TestSupport::GameSceneTest {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(540, 960); // as the game program draws headless
        Engine::PlayerPrefs::SetString("gridData", TwoFreeCells());
        Boot();
        // The start-up's fades end before the finger is let on the screen.
        for (int i = 0; i < 120; ++i)
            Step();
    }
    void Step() {
        runtime.Step();
        ++frame;
    }
    CCell& Cell(int id) const { return *world()->CurrentLevel.Value()->grid->cells.at(id); }
    // Where the finger touches a cell's tank (or the cell), in pixels from the bottom left.
    Vector2 OnCell(int id) const {
        const Engine::Vector3 p =
            Engine::Camera::main()->WorldToScreenPoint(Cell(id).tr->position() + Engine::Vector3(0, 0.3f, 0));
        return {p.x, p.y};
    }
    // The middle of an interface element of the game screen on the overlay canvas.
    Vector2 OnButton(const std::string& name) const {
        Engine::GameObject* button = Engine::GameObject::Find(name);
        EXPECT_NE(button, nullptr) << name;
        const auto corners = button->GetComponent<Engine::RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Touch(InputEvent::Kind kind, Vector2 at) {
        fingers.Push(InputEvent::Pointer(kind, 0, at));
        Step();
    }
    void Tap(Vector2 at) {
        Touch(InputEvent::Kind::PointerDown, at);
        Touch(InputEvent::Kind::PointerUp, at);
        Step();
    }
    void Drag(Vector2 from, Vector2 to, int steps) {
        Touch(InputEvent::Kind::PointerDown, from);
        for (int i = 1; i <= steps; ++i)
            Touch(InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(i) / steps));
        Touch(InputEvent::Kind::PointerUp, to);
        Step();
    }

    Engine::InputSystem fingers;
    int frame = 0;
};

TEST_F(MergePhase, TwoBoughtTanksMergeUnderTheFinger) {
    ASSERT_EQ(data()->Money.Value(), 15.0f) << "the first level's start money";
    Tap(OnButton("BuyOt"));
    Tap(OnButton("BuyOt"));
    EXPECT_EQ(data()->Money.Value(), 3.0f) << "5, then 7";
    EXPECT_EQ(data()->otPriceId.Value(), 2);
    for (int id : {0, 1}) {
        EXPECT_EQ(Cell(id).type, ETankType::ot);
        EXPECT_EQ(Cell(id).Level.Value(), 1);
    }
    Drag(OnCell(0), OnCell(1), 8);
    EXPECT_EQ(Cell(0).Level.Value(), 0);
    EXPECT_EQ(Cell(1).Level.Value(), 2);
    EXPECT_EQ(Cell(1).tank->stats.Value().lvl, 2);
    EXPECT_EQ(haptics->Pulses().size(), 0u) << "the saved setting keeps vibration off";
    const std::string stored = Engine::PlayerPrefs::GetString("gridData");
    EXPECT_NE(stored.find(R"("otPriceId":2,"aoePriceId":0)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"({"id":1,"lvl":2,"type":0}]})"), std::string::npos) << "the merged cell last";
    EXPECT_EQ(stored.find(R"("id":0,)"), std::string::npos) << stored;
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0);
}

// ---- The game program
struct Outcome {
    int exitCode;
    std::string errors;
};

Outcome Tankmerge(const fs::path& dir, const std::string& args) {
    const fs::path err = dir / "stderr.txt";
    const std::string command = TANKMERGE_EXE " --headless --data-dir " + (dir / "data").string() + " " +
                                args + " >/dev/null 2>" + err.string();
    const int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(err).rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

std::string StoredGrid(const fs::path& data) {
    return nlohmann::json::parse(std::ifstream(data / "prefs.json")).at("gridData").get<std::string>();
}

Engine::Color Around(const Engine::Texture2D& image, Vector2 at, int half = 6) {
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return TestSupport::Mean(image, x - half, y - half, x + half, y + half);
}

// A player tank of the ot kind is blue: much more blue than red.
bool Blue(const Engine::Color& c) {
    return c.b > 0.5f && c.b > c.r + 0.25f && c.b > c.g;
}

TEST_F(MergePhase, TheScriptedPlayBuysTwoMergesThemAndTheNextRunFindsTheGrid) {
    // The places the script touches, taken from this same start-up.
    const Vector2 buy = OnButton("BuyOt"), from = OnCell(0), to = OnCell(1), empty = OnCell(0);
    const Vector2 aoe = OnCell(7);
    const int start = frame + 20;
    const fs::path dir = folder / "program";
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.json") << nlohmann::json{{"gridData", TwoFreeCells()}}.dump();
    const nlohmann::json script = {{"timing", "frames"},
                                   {"events",
                                    {{{"at", start}, {"touch", "tap"}, {"position", {buy.x, buy.y}}},
                                     {{"at", start + 10}, {"touch", "tap"}, {"position", {buy.x, buy.y}}},
                                     {{"at", start + 20},
                                      {"touch", "drag"},
                                      {"from", {from.x, from.y}},
                                      {"to", {to.x, to.y}},
                                      {"duration", 12}}}}};
    std::ofstream(dir / "script.json") << script.dump(2);

    const Outcome first =
        Tankmerge(dir, "--frames " + std::to_string(start + 60) + " --input-script " +
                           (dir / "script.json").string() + " --screenshot " + (dir / "first.png").string());
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const std::string stored = StoredGrid(dir / "data");
    EXPECT_NE(stored.find(R"("otPriceId":2)"), std::string::npos) << stored;
    EXPECT_NE(stored.find(R"({"id":1,"lvl":2,"type":0}]})"), std::string::npos) << stored;
    EXPECT_EQ(stored.find(R"("id":0,)"), std::string::npos) << stored;

    Engine::Texture2D shot;
    std::string error;
    ASSERT_TRUE(shot.LoadImage((dir / "first.png").string(), error)) << error;
    ASSERT_EQ(shot.width(), 540);
    EXPECT_TRUE(Blue(Around(shot, to))) << "the merged tank on cell 1";
    EXPECT_FALSE(Blue(Around(shot, empty))) << "cell 0 is empty again";
    EXPECT_GT(TestSupport::Brightness(Around(shot, empty)), 0.8f) << "the pale cell shows";
    const Engine::Color green = Around(shot, aoe);
    EXPECT_GT(green.g, green.r + 0.1f) << "an aoe tank is green";

    const Outcome second = Tankmerge(dir, "--frames " + std::to_string(start) + " --screenshot " +
                                              (dir / "second.png").string());
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(StoredGrid(dir / "data"), stored) << "loading gives the same grid and writes the same text";
    ASSERT_TRUE(shot.LoadImage((dir / "second.png").string(), error)) << error;
    EXPECT_TRUE(Blue(Around(shot, to)));
    EXPECT_FALSE(Blue(Around(shot, empty)));
}

} // namespace
