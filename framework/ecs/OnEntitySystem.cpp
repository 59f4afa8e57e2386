/*
 * Decides which entities a system serves and tells it as they come and go. Awake gathers the
 * required and excluded classes; Initialization takes in the entities already registered, then
 * follows the container's events. Each served entity has a slot in _entitiesDisposables, made
 * before its arrival hook and disposed before its departure hook.
 */
#include "framework/ecs/OnEntitySystem.h"

#include "framework/ecs/AttributesOf.h"
#include "framework/ecs/Entity.h"
#include "framework/ecs/OnEntitiesWithComponents.h"
#include "framework/ecs/OnEntitiesWithoutComponents.h"

ENGINE_REGISTER(Tarnix::Core::OnEntitySystem);

namespace Tarnix::Core {

namespace {
// Merges the classes named by the system's attributes with those a subclass adds, such as the T of
// OnComponentSystem<T>; a class named by both is in the set once.
template <class Attribute, class Read>
void FillClasses(Tarnix::Utilities::OrderedSet<const Engine::TypeInfo*>& set, const Engine::TypeInfo& system,
                 Read read, const std::vector<const Engine::TypeInfo*>& additional) {
    for (const Attribute& attribute : AttributesOf<Attribute>(system))
        for (std::type_index type : read(attribute))
            set.Add(&RegisteredClass(type));
    for (const Engine::TypeInfo* type : additional)
        set.Add(type);
}
} // namespace

// Needs the entity's slot, which registration makes before OnEntityRegistered; without one nothing
// is stored. The slot starts null and gets its composite at the first call.
void OnEntitySystem::AddToEntityDisposable(Entity& entity, Engine::Disposable disposable) {
    auto* composite = _entitiesDisposables.Find(Engine::Ref<Entity>(&entity));
    if (!composite) return;
    if (!*composite) *composite = std::make_unique<Engine::CompositeDisposable>();
    (*composite)->Add(std::move(disposable));
}

void OnEntitySystem::Awake() {
    BaseSystem::Awake();
    FillClasses<OnEntitiesWithComponents>(
        _requiredComponents, GetType(), [](const auto& a) { return a.RequiredComponents(); },
        AdditionalRequiredComponents());
    FillClasses<OnEntitiesWithoutComponents>(
        _excludedComponents, GetType(), [](const auto& a) { return a.ExcludedComponents(); },
        AdditionalExcludedComponents());
    _entitiesContainer = EntitiesContainer::Instance();
}

void OnEntitySystem::OnEnable() {
    _affectedEntities.Clear();
    BaseSystem::OnEnable();
}

Engine::Task<> OnEntitySystem::Initialization(Engine::CancellationToken cancellationToken) {
    co_await BeginInitialization(std::move(cancellationToken));
    if (EntitiesContainer* container = _entitiesContainer.TryGet()) {
        _affectedEntities.Clear();
        for (const Engine::Ref<Entity>& entity : container->RegisteredEntities())
            if (entity && IsEntitySuited(*entity)) _affectedEntities.Add(entity);
        // Walks a copy, so a hook that changes the served set does not disturb the loop. Here all
        // suited entities count as served before the first hook runs, while RegisterEntity adds
        // its entity after the hook.
        for (const Engine::Ref<Entity>& entity : _affectedEntities.ToVector()) {
            if (!entity) continue;
            _entitiesDisposables.Add(entity, nullptr);
            OnEntityRegistered(*entity);
        }
        auto suited = [this](const Engine::Ref<Entity>& entity) { return entity && IsEntitySuited(*entity); };
        container->EntityRegistered.Where(suited)
            .Subscribe([this](const Engine::Ref<Entity>& entity) { RegisterEntity(entity); })
            .AddTo(LifetimeDisposables);
        container->EntityUnregistered.Where(suited)
            .Subscribe([this](const Engine::Ref<Entity>& entity) { UnregisterEntity(entity); })
            .AddTo(LifetimeDisposables);
        // Not filtered by suited, because an entity that has stopped suiting must still be let go.
        // Only a change acts: suited but not yet served joins, served but no longer suited leaves.
        container->EntityRegistrationUpdated
            .Subscribe([this](const Engine::Ref<Entity>& entity) {
                if (!entity) return;
                const bool served = _affectedEntities.Contains(entity);
                if (IsEntitySuited(*entity)) {
                    if (!served) RegisterEntity(entity);
                } else if (served) {
                    UnregisterEntity(entity);
                }
            })
            .AddTo(LifetimeDisposables);
    }
    _initialized.Value(true);
}

void OnEntitySystem::OnDisable() {
    BaseSystem::OnDisable();
    // Ends the per-entity subscriptions without calling OnEntityUnregistered; a slot that was
    // never used is still null.
    for (auto& [entity, composite] : _entitiesDisposables)
        if (composite) composite->Dispose();
    _entitiesDisposables.Clear();
    _affectedEntities.Clear();
}

// One missing required class or one enabled excluded class is enough to refuse; with both sets
// empty every entity suits.
bool OnEntitySystem::IsEntitySuited(const Entity& entity) const {
    const ComponentClasses& enabled = entity.EnabledComponents();
    for (const Engine::TypeInfo* type : _requiredComponents)
        if (!enabled.Contains(type)) return false;
    for (const Engine::TypeInfo* type : _excludedComponents)
        if (enabled.Contains(type)) return false;
    return true;
}

// A repeated arrival is ignored, so the hook does not run twice for a served entity. The slot must
// come before the hook, or AddToEntityDisposable would find nowhere to put its subscriptions.
void OnEntitySystem::RegisterEntity(const Engine::Ref<Entity>& entity) {
    if (_affectedEntities.Contains(entity)) return;
    _entitiesDisposables.Add(entity, nullptr);
    OnEntityRegistered(*entity);
    _affectedEntities.Add(entity);
}

// Only a served entity is let go, so that a system never hears of a departure without the arrival.
void OnEntitySystem::UnregisterEntity(const Engine::Ref<Entity>& entity) {
    if (!_affectedEntities.Remove(entity)) return;
    // Disposed before the hook, so the entity's subscriptions no longer react while the system
    // handles the departure.
    if (auto* composite = _entitiesDisposables.Find(entity)) {
        if (*composite) (*composite)->Dispose();
        _entitiesDisposables.Remove(entity);
    }
    OnEntityUnregistered(*entity);
}

} // namespace Tarnix::Core
