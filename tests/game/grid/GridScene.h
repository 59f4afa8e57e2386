#pragma once
// A fresh engine run with the game's managers for the merge grid, for tests and benchmarks: the
// preferences store in a folder of its own, the shipped configuration and tank templates (tests may
// change the loaded assets, which are reloaded for the next test), the saved data and the grid's
// helpers. Managers that the grid only awaits stand registered without running; MWorld and MGame
// stand that way too, so that a test raises their properties and commands itself.
// A level can be built in code: a root with its level record, a player column whose grid of cells
// (each with its "cell"-layer collider, container and three overlays) sits at the column's origin,
// a battle container and a camera looking down on the grid. The finger goes through the engine's
// input (the pointer that the pick ray follows) and reaches the grid as MInput's three commands.
#include "tests/app/data/ShippedConfigPaths.h"

#include "app/AppManagers/MCamera.h"
#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MInput.h"
#include "app/AppManagers/MRateUs.h"
#include "app/AppManagers/MVibrations.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/VibrationsConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavMeshSurface.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Haptics.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "game/battle/CBattleContainer.h"
#include "game/battle/CPlayer.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"
#include "game/grid/MEconomyHelper.h"
#include "game/grid/MGridHelper.h"
#include "game/grid/MSaveLoad.h"
#include "game/grid/MTankHelper.h"
#include "game/grid/SGrid.h"
#include "game/grid/SGridMovement.h"
#include "game/grid/SItem.h"
#include "game/grid/SLevel.h"
#include "game/grid/SMerge.h"
#include "gui/MGui.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestSupport {

class GridScene {
public:
    using MConfig = Quarvin::Ostrand::AppManagers::MConfig;
    using MData = Quarvin::Ostrand::AppManagers::MData;
    using MGame = Quarvin::Ostrand::AppManagers::MGame;
    using MInput = Quarvin::Ostrand::AppManagers::MInput;
    using MSaveLoad = Quarvin::Ostrand::AppManagers::MSaveLoad;
    using MWorld = Quarvin::Ostrand::AppManagers::MWorld;
    using MGridHelper = Quarvin::Ostrand::_Scripts::_Managers::MGridHelper;
    using MTankHelper = Quarvin::Ostrand::_Scripts::_Managers::MTankHelper;
    using MEconomyHelper = Quarvin::Ostrand::_Scripts::_Managers::MEconomyHelper;
    using CCell = Quarvin::Pavrel::Components::CCell;
    using CLevelData = Quarvin::Ostrand::DataContainers::CLevelData;
    using ETankType = Quarvin::Ostrand::DataContainers::ETankType;

    GridScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "grid-XXXXXX").string();
        dataFolder = ::mkdtemp(pattern.data());
        Engine::PlayerPrefs::Open(dataFolder);
        Engine::Resources::Root(TANKMERGE_ASSETS);
        Engine::ProjectSettings::Apply();
        Engine::Screen::SetResolution(1080, 1920);
    }
    ~GridScene() {
        Engine::PlayerPrefs::Close();
        Engine::Resources::UnloadAll();
        Engine::Haptics::Install(nullptr);
        std::filesystem::remove_all(dataFolder);
    }

    // The saved data, the configuration and the saved grid, registered and ready.
    void StartManagers() {
        Dormant<Quarvin::Gui::MGui>();
        Dormant<Selvane::Common::Modules::Pool::MPool>();
        Dormant<Quarvin::Ostrand::AppManagers::MRateUs>();
        world = Dormant<MWorld>();
        game = Dormant<MGame>();
        data = Spawn<MData>("MData");
        config = Spawn<MConfig>("MConfig", [](MConfig& c) {
            Engine::ReadContext context("MConfig", Engine::ReadContext::UnknownKeys::Refuse);
            context.ReadFields(ShippedConfigPaths(), &c, MConfig::StaticType());
        });
        saveLoad = Spawn<MSaveLoad>("MSaveLoad");
        Require<MSaveLoad>();
    }

    // Everything the grid needs, its helpers and its systems, before any level.
    void StartGrid() {
        StartManagers();
        input = Dormant<MInput>();
        Dormant<Quarvin::Ostrand::AppManagers::MCamera>();
        Engine::Haptics::Install(pulses);
        data->VibrationEnabled.Value(true);
        using Quarvin::Ostrand::AppManagers::MVibrations;
        Spawn<MVibrations>("MVibrations", [](MVibrations& v) {
            *static_cast<Engine::Ref<Quarvin::Ostrand::Configs::VibrationsConfig>*>(
                MVibrations::StaticType().FindField("_vibrationsConfig")->address(&v)) =
                Engine::Resources::Load<Quarvin::Ostrand::Configs::VibrationsConfig>(
                    "Configs/VibrationsConfig");
        });
        Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
        eye->tag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();
        eye->transform().position(Engine::Vector3(0, 11, -9));
        eye->transform().LookAt(Engine::Vector3(0, 0, -2));
        gridHelper = Spawn<MGridHelper>("MGridHelper");
        tankHelper = Spawn<MTankHelper>("MTankHelper");
        economy = Spawn<MEconomyHelper>("MEconomyHelper");
        Spawn<Quarvin::Pavrel::Systems::SMerge>("SMerge");
        movement = Spawn<Quarvin::Pavrel::Systems::SGridMovement>("SGridMovement");
        Spawn<Quarvin::Pavrel::Systems::SGrid>("SGrid");
        Spawn<Quarvin::Ostrand::Systems::SLevel>("SLevel");
        Spawn<Quarvin::Pavrel::Systems::SItem>("SItem");
        Require<MEconomyHelper>();
    }

    // Three columns and `rows` rows of cells 1.8 apart, numbered row by row from the front.
    static std::vector<Engine::Vector3> Cells(int rows = 4) {
        std::vector<Engine::Vector3> cells;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < 3; ++column)
                cells.emplace_back(-1.8f + 1.8f * column, 0, -1.8f * row);
        return cells;
    }

    // A level made in code, announced as MWorld announces a loaded one, and run until its cells
    // are ready for the saved tanks.
    CLevelData* LoadLevel(const std::vector<Engine::Vector3>& cells = Cells()) {
        BuildLevel(cells);
        Announce();
        Frames(3);
        return level;
    }
    // The level's objects, created whole (their creation hooks have run, nothing has started).
    CLevelData* BuildLevel(const std::vector<Engine::Vector3>& cells = Cells()) {
        Engine::GameObject* root = Engine::GameObject::Create("Level");
        root->SetActive(false);
        level = root->AddComponent<CLevelData>();
        Object("Surface", root)->AddComponent<Engine::NavMeshSurface>();
        Object("Path", root)->AddComponent<Engine::SplinePath>();
        Object("Battle", root)->AddComponent<Quarvin::Pavrel::Components::CBattleContainer>();
        Engine::GameObject* column = Object("Player", root);
        column->AddComponent<Engine::SplineFollower>();
        column->AddComponent<Quarvin::Pavrel::Components::CPlayer>();
        Engine::GameObject* grid = Object("Grid", column);
        grid->AddComponent<Quarvin::Pavrel::Components::CBattleGrid>();
        for (std::size_t i = 0; i < cells.size(); ++i)
            Cell(grid, "Cell_" + std::to_string(i), cells[i]);
        root->SetActive(true);
        return level;
    }
    void Announce() {
        world->CurrentLevel.Value(level);
        world->LevelLoaded.Value(true);
    }
    // The level goes as MWorld clears it: destroyed, and gone at the end of the frame.
    void UnloadLevel() {
        world->LevelLoaded.Value(false);
        Engine::Object::Destroy(&level->gameObject());
        Frames(1);
    }
    // A cell with its collider on "cell", its container and its three overlays (hidden).
    CCell* Cell(Engine::GameObject* grid, const std::string& name, const Engine::Vector3& at) {
        Engine::GameObject* go = Object(name, grid);
        go->transform().localPosition(at);
        go->layer(Engine::LayerMask::NameToLayer("cell"));
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->size(Engine::Vector3(1.6f, 0.1f, 1.6f));
        CCell* cell = go->AddComponent<CCell>();
        cell->container = &Object("Container", go)->transform();
        cell->canMergeRenderer = Overlay(go, "CanMerge");
        cell->selectedRenderer = Overlay(go, "Selected");
        cell->highlightRenderer = Overlay(go, "Highlight");
        return cell;
    }
    Engine::MeshRenderer* Overlay(Engine::GameObject* cell, const std::string& name) {
        Engine::GameObject* go = Object(name, cell);
        go->SetActive(false);
        return go->AddComponent<Engine::MeshRenderer>();
    }
    Engine::GameObject* Object(const std::string& name, Engine::GameObject* parent) {
        return Engine::GameObject::Create(name, &parent->transform());
    }

    CCell& CellAt(int id) const { return *level->grid->cells.at(id); }
    // Puts a tank on the cell as the game does: the kind first, then the level.
    void Put(int id, ETankType type, int lvl) {
        CellAt(id).type = type;
        CellAt(id).Level.Value(lvl);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.Step();
    }

    // ---- The finger, in pixels: the engine's pointer moves there a frame before MInput's command.
    Engine::Vector2 ScreenOf(int id) const {
        const Engine::Vector3 p =
            camera->WorldToScreenPoint(CellAt(id).tr->position() + Engine::Vector3(0, 0.4f, 0));
        return Engine::Vector2(p.x, p.y);
    }
    void Press(Engine::Vector2 at) {
        Pointer(Engine::InputEvent::Kind::PointerDown, at);
        _fingerStart = at;
        input->OnInputStart.Execute(Engine::Vector3(at, 0));
    }
    void Hold(Engine::Vector2 at) {
        Pointer(Engine::InputEvent::Kind::PointerMove, at);
        if (!input->isDragging.Value() &&
            Engine::Vectors::Distance(Engine::Vector3(at, 0), Engine::Vector3(_fingerStart, 0)) >= 10)
            input->isDragging.Value(true);
        input->OnInputHold.Execute(Engine::Vector3(at, 0));
    }
    void Release(Engine::Vector2 at) {
        Pointer(Engine::InputEvent::Kind::PointerUp, at);
        input->isDragging.Value(false);
        input->OnInputEnd.Execute(Engine::Vector3(at, 0));
    }
    void Tap(int id) {
        Press(ScreenOf(id));
        Release(ScreenOf(id));
    }
    // Picks the tank on `from`, drags it (first 40 px up, so that even a drag back onto its own
    // cell is a drag) in steps to above `to` and lets it go there.
    void Drag(int from, int to) {
        const Engine::Vector2 a = ScreenOf(from) + Engine::Vector2(0, 40), b = ScreenOf(to);
        Press(ScreenOf(from));
        for (int step = 0; step <= 4; ++step)
            Hold(a + (b - a) * (step / 4.0f));
        Release(b);
    }

    // A behaviour of class T on a new object, set up before its creation and enable hooks run.
    template <class T> T* Spawn(const std::string& name, const std::function<void(T&)>& setup = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        T* behaviour = go->AddComponent<T>();
        if (setup) setup(*behaviour);
        go->SetActive(true);
        return behaviour;
    }
    // A manager that is registered but never starts: what the grid awaits and does not use.
    template <class T> T* Dormant() {
        Engine::GameObject* go = Engine::GameObject::Create(Engine::ShortTypeName<T>());
        go->SetActive(false);
        T* manager = go->AddComponent<T>();
        Selvane::Common::ManagersCore::ManagersContainer::Instance()->RegisterManager<T>(manager);
        return manager;
    }

    std::string Stored() const { return Engine::PlayerPrefs::GetString("gridData"); }
    void Store(const std::string& text) const { Engine::PlayerPrefs::SetString("gridData", text); }
    // Stops the run when the manager of class T did not register.
    template <class T> static void Require() {
        if (!Selvane::Common::ManagersCore::Managers::Resolve<T>())
            throw std::runtime_error(Engine::ShortTypeName<T>() + " did not register");
    }

    std::filesystem::path dataFolder;
    Engine::Runtime runtime;
    Engine::InputSystem fingers;
    MData* data = nullptr;
    MConfig* config = nullptr;
    MSaveLoad* saveLoad = nullptr;
    MWorld* world = nullptr;
    MGame* game = nullptr;
    MInput* input = nullptr;
    MGridHelper* gridHelper = nullptr;
    MTankHelper* tankHelper = nullptr;
    MEconomyHelper* economy = nullptr;
    Quarvin::Pavrel::Systems::SGridMovement* movement = nullptr;
    Engine::Camera* camera = nullptr;
    std::shared_ptr<Engine::RecordingHaptics> pulses = std::make_shared<Engine::RecordingHaptics>();
    CLevelData* level = nullptr;

private:
    void Pointer(Engine::InputEvent::Kind kind, Engine::Vector2 at) {
        fingers.Push(Engine::InputEvent::Pointer(kind, 0, at));
        runtime.Step();
    }
    Engine::Vector2 _fingerStart{0};
};

} // namespace TestSupport
