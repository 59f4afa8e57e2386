/*
 * Adds offset, tinted copies of a graphic's triangles to its mesh. ModifyMesh reads the built
 * stream, appends the copies through AppendCopy, then the original, and hands the whole list back.
 * The property setters store the value and mark the vertices dirty, so a new look waits for the
 * mesh rebuild.
 */
#include "engine/ui/MeshEffects.h"

#include "engine/core/GameObject.h"

namespace Engine {

ENGINE_REGISTER(Shadow);
ENGINE_REGISTER(Outline);

void BaseMeshEffect::Changed() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::Describe(TypeBuilder<Shadow>& type) {
    type.Field("effectColor", &Shadow::_effectColor)
        .Field("effectDistance", &Shadow::_effectDistance)
        .Field("useGraphicAlpha", &Shadow::_useGraphicAlpha);
}

void Shadow::effectColor(const Color& value) {
    _effectColor = value;
    Changed();
}

void Shadow::effectDistance(Vector2 value) {
    _effectDistance = value;
    Changed();
}

void Shadow::useGraphicAlpha(bool value) {
    _useGraphicAlpha = value;
    Changed();
}

void Shadow::AppendCopy(const std::vector<UIVertex>& stream, Vector2 offset,
                        std::vector<UIVertex>& out) const {
    Color32 tint = Color32::From(_effectColor);
    for (UIVertex v : stream) {
        v.position += Vector3(offset, 0);
        // Alphas multiply on the 0 to 255 scale, rounding down: 128 and 128 give 16384 / 255 = 64.
        const std::uint8_t alpha =
            _useGraphicAlpha ? static_cast<std::uint8_t>(tint.a * v.color.a / 255) : tint.a;
        v.color = {tint.r, tint.g, tint.b, alpha};
        out.push_back(v);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    vh.GetUIVertexStream(_stream);
    _result.clear();
    AppendCopy(_stream, _effectDistance, _result);
    // The original goes in last so that it draws over its copies.
    _result.insert(_result.end(), _stream.begin(), _stream.end());
    vh.AddUIVertexTriangleStream(_result);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    vh.GetUIVertexStream(_stream);
    _result.clear();
    const Vector2 d = effectDistance();
    // A distance of (1, -1) puts the copies at (1, -1), (1, 1), (-1, -1) and (-1, 1).
    for (Vector2 offset : {d, Vector2(d.x, -d.y), Vector2(-d.x, d.y), -d})
        AppendCopy(_stream, offset, _result);
    _result.insert(_result.end(), _stream.begin(), _stream.end());
    vh.AddUIVertexTriangleStream(_result);
}

} // namespace Engine
