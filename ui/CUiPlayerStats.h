#pragma once
// The game screen's stats panel: the saved money and the player's power in two labels, placed at
// anchored y startYPos in the merge phase and slid to runYPos when the fight starts.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ecs/EntityComponent.h"

class CUiPlayerStats final : public Tarnix::Core::EntityComponent<CUiPlayerStats> {
    ENGINE_TYPE(CUiPlayerStats, Tarnix::Core::EntityComponent<CUiPlayerStats>)
public:
    static void Describe(Engine::TypeBuilder<CUiPlayerStats>& type);

    CUiPlayerStats() = default;

    Engine::Ref<Engine::RectTransform> tr; // the panel's own, at creation: the one that moves
    Engine::Ref<Engine::Text> moneyText;
    Engine::Ref<Engine::Text> powerText;
    float startYPos = -740;
    float runYPos = -1100;

protected:
    void OnComponentCreation() override;
    void OnComponentDisable() override {}
};
