#include "framework/ecs/BaseSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ecs/AttributesOf.h"
#include "framework/ecs/ProhibitedHooks.h"
#include "framework/ecs/RegisterAutomatically.h"
#include "framework/ecs/RequireAnotherSystems.h"
#include "framework/ecs/SystemTags.h"
#include "framework/ecs/SystemsContainer.h"

#include <algorithm>

ENGINE_REGISTER(Tarnix::Core::BaseSystem);

namespace Tarnix::Core {

void BaseSystem::CreateAutomaticSystems() {
    for (const Engine::TypeInfo* type : Engine::Types::ConcreteSubtypes(StaticType())) {
        if (!type->FindAttribute(RegisterAutomatically::Name)) continue;
        SystemsContainer* container = SystemsContainer::Instance();
        if (!container) return;
        if (container->CheckIfSystemCataloged(*type)) {
            Engine::Debug::Log(Engine::Format("System {0} is already registered.", type->fullName));
            continue;
        }
        container->gameObject().AddComponent(*type);
    }
}

void BaseSystem::Awake() {
    Tarnix::Utilities::ReportProhibitedHooks(GetType(), Tarnix::Utilities::LifeCycleAndTickHooks,
                                             "Prohibited method declared! System = {0}; methodName = {1}");
    _initialized.Value(false);
    for (const SystemTags& attribute : AttributesOf<SystemTags>(GetType()))
        for (const std::string& tag : attribute.Tags())
            if (std::find(_tags.begin(), _tags.end(), tag) == _tags.end()) _tags.push_back(tag);
    if (SystemsContainer* container = SystemsContainer::Instance())
        container->AddSystemToCatalog(this, GetType());
}

void BaseSystem::Start() {
    CheckForDependentSystems();
}

void BaseSystem::OnEnable() {
    _initializationCT = Engine::CancellationTokenSource();
    RunStartUp(_initializationCT.Token()).Forget();
}

Engine::Task<> BaseSystem::RunStartUp(Engine::CancellationToken cancellationToken) {
    co_await Initialization(std::move(cancellationToken));
    CheckForDependentSystems();
}

Engine::Task<> BaseSystem::Initialization(Engine::CancellationToken cancellationToken) {
    co_await BeginInitialization(std::move(cancellationToken));
    _initialized.Value(true);
}

Engine::Task<> BaseSystem::BeginInitialization(Engine::CancellationToken cancellationToken) {
    _initialized.Value(false);
    co_await OnSystemEnable();
    cancellationToken.ThrowIfCancellationRequested();
}

Engine::Task<> BaseSystem::OnSystemEnable() {
    co_return;
}

void BaseSystem::OnDisable() {
    _initializationCT.Cancel();
    LifetimeDisposables.Clear();
    OnSystemDisable();
}

void BaseSystem::OnDestroy() {
    if (SystemsContainer* container = SystemsContainer::Instance())
        container->RemoveSystemFromCatalog(GetType());
}

void BaseSystem::Update() {
    if (_initialized.Value()) OnSystemUpdate();
}

void BaseSystem::FixedUpdate() {
    if (_initialized.Value()) OnSystemFixedUpdate();
}

void BaseSystem::LateUpdate() {
    if (_initialized.Value()) OnSystemLateUpdate();
}

void BaseSystem::CheckForDependentSystems() const {
    SystemsContainer* container = SystemsContainer::Instance();
    if (!container) return;
    std::vector<const Engine::TypeInfo*> required;
    for (const RequireAnotherSystems& attribute : AttributesOf<RequireAnotherSystems>(GetType()))
        for (std::type_index type : attribute.RequiredSystems()) {
            const Engine::TypeInfo* info = &RegisteredClass(type);
            if (std::find(required.begin(), required.end(), info) == required.end()) required.push_back(info);
        }
    for (const Engine::TypeInfo* system : required)
        if (!container->CheckIfSystemEnabled(*system))
            Engine::Debug::LogError(
                Engine::Format("Missing required system! EntitySystem = {0}; requiredSystem = {1}",
                               GetType().fullName, system->fullName));
}

} // namespace Tarnix::Core
