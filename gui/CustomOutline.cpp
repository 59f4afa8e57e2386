#include "gui/CustomOutline.h"

ENGINE_REGISTER(Selvane::Common::Modules::UI::CustomOutline);

namespace Selvane::Common::Modules::UI {

void CustomOutline::Describe(Engine::TypeBuilder<CustomOutline>& type) {
    type.Field("m_size", &CustomOutline::m_size)
        .Field("glintEffect", &CustomOutline::glintEffect)
        .Field("glintVertex", &CustomOutline::glintVertex)
        .Field("glintWidth", &CustomOutline::glintWidth)
        .Field("glintColor", &CustomOutline::glintColor);
}

bool CustomOutline::Glinted(int corner) const {
    for (int k = -glintWidth; k <= glintWidth; ++k)
        if (((glintVertex + k) % 6 + 6) % 6 == corner) return true;
    return false;
}

void CustomOutline::OutlinePass(std::size_t first, Engine::Vector2 offset) {
    const Engine::Color32 tint = Engine::Color32::From(effectColor());
    const std::size_t end = _result.size();
    for (std::size_t i = first; i < end; ++i) {
        _result.push_back(_result[i]);
        Engine::UIVertex& v = _result[i];
        v.position += Engine::Vector3(offset, 0);
        const auto alpha = useGraphicAlpha() ? static_cast<std::uint8_t>(tint.a * v.color.a / 255) : tint.a;
        v.color = {tint.r, tint.g, tint.b, alpha};
    }
}

void CustomOutline::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    vh.GetUIVertexStream(_result);
    const std::size_t count = _result.size();
    _result.reserve(count * 9);
    if (glintEffect)
        for (std::size_t i = 0; i < count; ++i)
            if (Glinted(static_cast<int>(i % 6))) _result[i].color = Engine::Color32::From(glintColor);
    const float s = m_size, a = 1.5f * m_size;
    const Engine::Vector2 offsets[] = {{s, s}, {s, -s}, {-s, s}, {-s, -s}, {0, a}, {a, 0}, {-a, 0}, {0, -a}};
    std::size_t first = 0;
    for (const Engine::Vector2 offset : offsets) {
        const std::size_t added = _result.size();
        OutlinePass(first, offset);
        first = added;
    }
    vh.AddUIVertexTriangleStream(_result);
}

} // namespace Selvane::Common::Modules::UI
