#include "play/Bot.h"

#include "app/AppManagers/MData.h"
#include "app/AppManagers/MGame.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/ItemVisualConfig.h"
#include "app/DataContainers/CLevelData.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/grid/CBattleGrid.h"
#include "game/grid/CCell.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Play {

namespace {

using Engine::InputEvent;
using Engine::Vector2;
using Quarvin::Ostrand::DataContainers::ETankType;
using Quarvin::Pavrel::Components::CCell;

constexpr int SettleFrames = 3;  // after a gesture, for the screen to follow it
constexpr int LookFrames = 120;  // at a round's start: the cameras settle, the tutorial shows its step
constexpr int DragSteps = 8;     // finger moves from one cell to the other
constexpr int MergeAttempts = 3; // drags in a round that changed nothing before the bot stops merging

// The named button when it is on the screen and can be pressed.
Engine::Selectable* Pressable(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Find(name);
    auto* button = object ? object->GetComponent<Engine::Selectable>() : nullptr;
    return button && button->IsActive() && button->IsInteractable() ? button : nullptr;
}

// The middle of a button on the screen-space interface, whose corners are pixels.
Vector2 Middle(const Engine::Selectable& button) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&button.transform());
    if (!rect) return {-1, -1};
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Where a cell's tank stands on the screen: a little above the cell, on the tank's body.
Vector2 OnScreen(const CCell& cell) {
    const Engine::Vector3 p =
        Engine::Camera::main()->WorldToScreenPoint(cell.tr->position() + Engine::Vector3(0, 0.3f, 0));
    return {p.x, p.y};
}

// The price a buy button shows, or a huge one when it shows none.
long ShownPrice(const Engine::Selectable& button) {
    for (const Engine::Text* text : button.gameObject().GetComponentsInChildren<Engine::Text>())
        if (text->gameObject().Name() == "Price") return std::strtol(text->text().c_str(), nullptr, 10);
    return 1L << 40;
}

std::vector<CCell*> Cells(Reliability::GameSession& session) {
    std::vector<CCell*> out;
    auto level = session.world()->CurrentLevel.Value();
    if (!level || !level->grid) return out;
    for (const auto& cell : level->grid->cells)
        if (cell) out.push_back(cell.TryGet());
    return out;
}

} // namespace

Bot::Bot(Reliability::GameSession& session) : _session(session) {
    if (const auto* visuals =
            Engine::Resources::Load<Quarvin::Ostrand::ItemVisualConfig>("Configs/ItemVisualConfig")) {
        _maxOt = static_cast<int>(visuals->otItems.size());
        _maxAoe = static_cast<int>(visuals->aoeItems.size());
    }
    _subscriptions.Add(session.game()->FightClicked.Subscribe([this] {
        ++_fights;
        _current.peakTank = PeakTank(&_current.tanks);
        _current.tutorialStep = _session.data()->Titorial.Value();
    }));
    _subscriptions.Add(session.game()->OnRoundFinished.Subscribe([this](bool won) {
        _current.level = _session.data()->Level.Value();
        _current.won = won;
        _rounds.push_back(_current);
        _current = RoundRecord{};
        _failedMerges = 0;
    }));
}

void Bot::Frame() {
    Act();
    _session.Step();
}

void Bot::Act() {
    const bool merging = _session.roundsStarted > _session.roundsFinished && _fights < _session.roundsStarted;
    _phase = _session.roundsStarted == _session.roundsFinished ? Phase::EndScreen
             : merging                                         ? Phase::Merge
                                                               : Phase::Battle;
    _touched = false;
    if (_gesture.empty() && _settle > 0) {
        --_settle;
    } else if (_gesture.empty()) {
        if (_check) std::exchange(_check, nullptr)();
        Decide();
    }
    if (!_gesture.empty()) {
        _session.Queue(_gesture.front());
        _gesture.pop_front();
        _touched = true;
        if (_gesture.empty()) _settle = SettleFrames;
    }
    ++_frames;
}

void Bot::Decide() {
    if (TapButton("Continue") || TapButton("BackButton")) return;
    if (_phase != Phase::Merge) return;
    if (_looked < _session.roundsStarted) {
        _looked = _session.roundsStarted;
        _settle = LookFrames;
        return;
    }
    if (MergeHighestPair() || BuyTank()) return;
    TapButton("Fight");
}

bool Bot::TapButton(const std::string& name) {
    const Engine::Selectable* button = Pressable(name);
    if (!button) return false;
    Tap(Middle(*button));
    return true;
}

// A tank that pairs with one standing alone at level 1, the level of a bought tank, comes first:
// buying both kinds in turn would fill the grid with tanks that have no equal and never merge.
bool Bot::BuyTank() {
    int lone[2] = {0, 0};
    for (const CCell* cell : Cells(_session))
        if (cell->Level.Value() == 1) lone[cell->type == ETankType::ot ? 0 : 1] ^= 1;
    const Engine::Selectable* best = nullptr;
    int bestPairs = 0;
    for (int kind = 0; kind < 2; ++kind) {
        const Engine::Selectable* button = Pressable(kind == 0 ? "BuyOt" : "BuyAoe");
        if (!button) continue;
        if (!best || lone[kind] > bestPairs ||
            (lone[kind] == bestPairs && ShownPrice(*button) < ShownPrice(*best))) {
            best = button;
            bestPairs = lone[kind];
        }
    }
    if (!best) return false;
    Tap(Middle(*best));
    return true;
}

bool Bot::MergeHighestPair() {
    if (_failedMerges >= MergeAttempts) return false;
    const std::vector<CCell*> cells = Cells(_session);
    CCell* from = nullptr;
    CCell* to = nullptr;
    for (CCell* a : cells) {
        const int level = a->Level.Value();
        const int top = a->type == ETankType::ot ? _maxOt : _maxAoe;
        if (level == 0 || level >= top || a->reserved.Value()) continue;
        if (from && level <= from->Level.Value()) continue;
        for (CCell* b : cells)
            if (b != a && b->Level.Value() == level && b->type == a->type && !b->reserved.Value()) {
                from = a;
                to = b;
                break;
            }
    }
    if (!from) return false;
    const int before = to->Level.Value();
    Drag(OnScreen(*from), OnScreen(*to));
    // Judged when the drag is over: a drag that merged nothing counts against the round.
    _check = [this, to = Engine::Ref<CCell>(to), before] {
        if (!to || to->Level.Value() == before) ++_failedMerges;
    };
    return true;
}

int Bot::PeakTank(int* count) const {
    int peak = 0;
    *count = 0;
    for (const CCell* cell : Cells(_session)) {
        peak = std::max(peak, cell->Level.Value());
        *count += cell->Level.Value() > 0;
    }
    return peak;
}

void Bot::Tap(Vector2 at) {
    _gesture.push_back(InputEvent::Pointer(InputEvent::Kind::PointerDown, 0, at));
    _gesture.push_back(InputEvent::Pointer(InputEvent::Kind::PointerUp, 0, at));
}

void Bot::Drag(Vector2 from, Vector2 to) {
    _gesture.push_back(InputEvent::Pointer(InputEvent::Kind::PointerDown, 0, from));
    for (int i = 1; i <= DragSteps; ++i)
        _gesture.push_back(InputEvent::Pointer(InputEvent::Kind::PointerMove, 0,
                                               from + (to - from) * (static_cast<float>(i) / DragSteps)));
    _gesture.push_back(InputEvent::Pointer(InputEvent::Kind::PointerUp, 0, to));
}

} // namespace Play
