#pragma once
// The level's battle cameras, indexed by ECam: player, boss, start, end.
#include "app/DataContainers/ECam.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Pavrel::Components {

class CCams final : public Tarnix::Core::EntityComponent<CCams> {
    ENGINE_TYPE(CCams, Tarnix::Core::EntityComponent<CCams>)
public:
    CCams() = default;
    static void Describe(Engine::TypeBuilder<CCams>& type) {
        type.Field("boosCamOffset", &CCams::boosCamOffset);
    }

    Engine::Vector3 boosCamOffset{0};
    Engine::ReactiveProperty<Ostrand::DataContainers::ECam> currentType{
        Ostrand::DataContainers::ECam::player};
    // The active virtual cameras on the object and below it at creation, in hierarchy order.
    std::vector<Engine::Ref<Engine::VirtualCamera>> cams;
    Engine::Disposable camTargetTankDisp;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
