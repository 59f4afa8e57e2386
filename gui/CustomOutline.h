#pragma once
// An eight-way outline for an interface graphic: eight copies of its mesh in the effect colour,
// offset by `m_size` along the diagonals and by 1.5 x `m_size` along the axes, drawn under the
// graphic itself. With `glintEffect`, the corners of each quad around `glintVertex` (and
// `glintWidth` neighbours on each side, the six triangle-list corners wrapping round) take
// `glintColor` on the graphic, not on its outline.
#include "engine/core/Math.h"
#include "engine/ui/MeshEffects.h"

namespace Selvane::Common::Modules::UI {

class CustomOutline final : public Engine::Shadow {
    ENGINE_TYPE(CustomOutline, Engine::Shadow)
public:
    static void Describe(Engine::TypeBuilder<CustomOutline>& type);

    CustomOutline() = default;

    float m_size = 3; // 0 to 15
    bool glintEffect = false;
    int glintVertex = 0; // 0 to 5
    int glintWidth = 0;  // 0 to 3
    Engine::Color glintColor{0, 0, 0, 0};

    void ModifyMesh(Engine::VertexHelper& vh) override;

private:
    bool Glinted(int corner) const;
    // Turns the vertices from `first` on into outline copies moved by `offset`, appending the
    // unchanged ones after them.
    void OutlinePass(std::size_t first, Engine::Vector2 offset);
};

} // namespace Selvane::Common::Modules::UI
