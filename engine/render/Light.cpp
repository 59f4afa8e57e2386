/*
 * Keeps the enabled lights in one process-wide list: enabling adds a light, disabling removes it,
 * and the destructor removes it again so that no dead pointer stays behind.
 */
#include "engine/render/Light.h"

#include "engine/render/detail/Registry.h"

namespace Engine {

namespace Detail {
EnabledList<Light>& Lights() {
    static EnabledList<Light> list;
    return list;
}
} // namespace Detail

Light::~Light() {
    Detail::Lights().Remove(this);
}
void Light::OnEnable() {
    Detail::Lights().Add(this);
}
void Light::OnDisable() {
    Detail::Lights().Remove(this);
}

Light* Light::main() {
    const auto& lights = Detail::Lights().Items();
    return lights.empty() ? nullptr : lights.front();
}

ENGINE_REGISTER(Light);

} // namespace Engine
