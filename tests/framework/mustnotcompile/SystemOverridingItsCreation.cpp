// A system may not take the creation hook from its base: the base catalogues it and checks its
// hooks there.
#include "framework/ecs/OnComponentSystem.h"

namespace Fixtures {

class CCrate final : public Tarnix::Core::EntityComponent<CCrate> {
    ENGINE_TYPE(CCrate, Tarnix::Core::EntityComponent<CCrate>)
public:
    CCrate() = default;
};

class SCrate final : public Tarnix::Core::OnComponentSystem<CCrate> {
    ENGINE_TYPE(SCrate, Tarnix::Core::OnComponentSystem<CCrate>)
public:
    SCrate() = default;

protected:
    void Awake() override {}
};

} // namespace Fixtures
