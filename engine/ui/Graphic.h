#pragma once
// The base of everything an interface draws (images, text). A graphic builds its mesh in its
// element's space when something it shows changes (colour, sprite, text, its rectangle's size,
// a mesh modifier), not every frame; the canvas update places that mesh on screen each frame.
//
// Taps: a graphic is a raycast target while it is enabled on an active object, `raycastTarget`
// is set, it was drawn in the last canvas update, the point lies inside its rectangle and inside
// every mask above it, and no canvas group above it lets taps through.
#include "engine/core/Component.h"
#include "engine/render/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VertexHelper.h"

#include <cstdint>
#include <utility>

namespace Engine {

// Something on a graphic's object that changes its mesh after it is built (a shadow, an outline).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

class Graphic : public Behaviour {
    ENGINE_TYPE(Graphic, Behaviour)
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color color() const { return _color; }
    void color(const Color& value);
    // A colour multiplied over `color`, for a control's state (pressed, disabled); white is none.
    Color tint() const { return _tint; }
    void tint(const Color& value);
    bool raycastTarget() const { return _raycastTarget; }
    void raycastTarget(bool value) { _raycastTarget = value; }
    // The material drawn with: its colour tints the graphic and its texture shows where the
    // graphic has none. Null means the default interface look (texture times colour).
    Material* material() const;
    void material(Material* value);
    // The texture drawn (a sprite's, a font's glyphs); null draws plain white.
    virtual Texture* mainTexture() const { return nullptr; }

    RectTransform& rectTransform() const;
    // The nearest canvas on this object or above it, or null.
    Canvas* canvas() const;
    // Position in the draw order of the last canvas update; -1 when it was not drawn.
    int depth() const { return _depth; }

    // Asks for the mesh to be built again before it is next drawn.
    void SetVerticesDirty() { _dirty = true; }
    // The mesh in element space, built first if anything changed.
    const VertexHelper& GetMesh();
    // How many times the mesh has been built.
    int RebuildCount() const { return _rebuildCount; }

    // True when a tap at the screen point lands on this graphic (see the module comment).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

protected:
    Graphic() = default;
    // Stores a setting that shapes the mesh; a new value asks for a rebuild.
    template <class T> void SetMeshSetting(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
    }
    // The colour of the mesh's vertices: the colour times the tint.
    Color32 VertexColor() const;
    // Fills the mesh; the base draws the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Called before a rebuild; a graphic whose look depends on something outside it (a font's
    // glyph atlas) marks itself dirty here.
    virtual void CheckExternalChanges() {}
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Detail::CanvasBuilder;

    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
    Ref<Material> _material;
    VertexHelper _mesh;
    bool _dirty = true;
    Vector2 _builtSize{-1};
    int _depth = -1;
    int _rebuildCount = 0;
};

} // namespace Engine
