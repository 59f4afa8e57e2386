#pragma once
// One buy button of the game screen: the kind it buys, its look and its parts. The buy-button
// system binds it while it is registered.
#include "app/DataContainers/ETankType.h"
#include "app/DataContainers/EUpgradeBtnState.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ecs/EntityComponent.h"

class CUiBuyBtn final : public Tarnix::Core::EntityComponent<CUiBuyBtn> {
    ENGINE_TYPE(CUiBuyBtn, Tarnix::Core::EntityComponent<CUiBuyBtn>)
public:
    CUiBuyBtn() = default;
    static void Describe(Engine::TypeBuilder<CUiBuyBtn>& type);

    Quarvin::Ostrand::DataContainers::ETankType type = Quarvin::Ostrand::DataContainers::ETankType::ot;
    Engine::ReactiveProperty<Quarvin::Ostrand::DataContainers::EUpgradeBtnState> state{
        Quarvin::Ostrand::DataContainers::EUpgradeBtnState::colored};
    Engine::Ref<Engine::Button> btn;
    Engine::Ref<Engine::Text> price;
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Image> coinImage;
};
