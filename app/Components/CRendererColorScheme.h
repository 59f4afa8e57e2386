#pragma once
// A colour-scheme target whose renderer takes the scheme's materials for its ID.
#include "app/Components/CColorScheme.h"
#include "engine/render/MeshRenderer.h"

namespace Quarvin::Ostrand::Components {

class CRendererColorScheme : public CColorScheme {
    ENGINE_TYPE(CRendererColorScheme, CColorScheme)
public:
    CRendererColorScheme() = default;
    static void Describe(Engine::TypeBuilder<CRendererColorScheme>& type) {
        type.Field("_targetRenderer", &CRendererColorScheme::_targetRenderer);
    }

    Engine::Renderer* TargetRenderer() const { return _targetRenderer.TryGet(); }

private:
    Engine::Ref<Engine::Renderer> _targetRenderer;
};

} // namespace Quarvin::Ostrand::Components
