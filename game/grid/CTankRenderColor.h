#pragma once
// A tank's renderers: the body's, whose materials follow the tank's kind, level and side, and the
// tracks', whose texture scrolls while the column moves.
#include "engine/render/MeshRenderer.h"
#include "framework/ecs/EntityComponent.h"

#include <vector>

namespace Quarvin::Pavrel::Components {

class CTankRenderColor final : public Tarnix::Core::EntityComponent<CTankRenderColor> {
    ENGINE_TYPE(CTankRenderColor, Tarnix::Core::EntityComponent<CTankRenderColor>)
public:
    CTankRenderColor() = default;
    static void Describe(Engine::TypeBuilder<CTankRenderColor>& type) {
        type.Field("renderers", &CTankRenderColor::renderers)
            .Field("trackRenderer", &CTankRenderColor::trackRenderer);
    }

    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    Engine::Ref<Engine::Renderer> trackRenderer;
};

} // namespace Quarvin::Pavrel::Components
