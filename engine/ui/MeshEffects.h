#pragma once
// Effects that change a graphic's mesh after it is built: a shadow (a copy of the mesh behind
// it, offset and tinted) and an outline (four such copies around it). They act on the graphic
// on their own object while enabled.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Engine {

class BaseMeshEffect : public Behaviour, public IMeshModifier {
    ENGINE_TYPE(BaseMeshEffect, Behaviour)
public:
    // The graphic on this object, or null.
    Graphic* graphic() const { return GetComponent<Graphic>(); }

protected:
    BaseMeshEffect() = default;
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    // Asks the graphic to rebuild its mesh.
    void Changed() const;
};

class Shadow : public BaseMeshEffect {
    ENGINE_TYPE(Shadow, BaseMeshEffect)
public:
    static void Describe(TypeBuilder<Shadow>& type);

    Color effectColor() const { return _effectColor; }
    void effectColor(const Color& value);
    Vector2 effectDistance() const { return _effectDistance; }
    void effectDistance(Vector2 value);
    // The copies' alpha is the effect's times the graphic's vertex alpha.
    bool useGraphicAlpha() const { return _useGraphicAlpha; }
    void useGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Appends to `out` a tinted copy of `stream`, moved by `offset`.
    void AppendCopy(const std::vector<UIVertex>& stream, Vector2 offset, std::vector<UIVertex>& out) const;
    std::vector<UIVertex> _stream;
    std::vector<UIVertex> _result;

private:
    Color _effectColor{0, 0, 0, 0.5f};
    Vector2 _effectDistance{1, -1};
    bool _useGraphicAlpha = true;
};

class Outline final : public Shadow {
    ENGINE_TYPE(Outline, Shadow)
public:
    void ModifyMesh(VertexHelper& vh) override;
};

} // namespace Engine
