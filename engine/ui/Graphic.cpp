/*
 * Caches a graphic's mesh and decides whether a screen point hits it. Setters mark the mesh dirty
 * through SetMeshSetting; GetMesh then rebuilds it by calling OnPopulateMesh and passing the
 * result through the object's mesh modifiers. Raycast relies on the depth left by the last canvas
 * update, so drawing has to come before hit testing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UiObjects.h"

namespace Engine {

ENGINE_REGISTER(Graphic);

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::_color)
        .Field("raycastTarget", &Graphic::_raycastTarget)
        .Field("material", &Graphic::_material);
}

void Graphic::color(const Color& value) {
    SetMeshSetting(_color, value);
}

void Graphic::tint(const Color& value) {
    SetMeshSetting(_tint, value);
}

Color32 Graphic::VertexColor() const {
    return Color32::From({_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a});
}

Material* Graphic::material() const {
    return _material.TryGet();
}

void Graphic::material(Material* value) {
    _material = Ref<Material>(value);
}

RectTransform& Graphic::rectTransform() const {
    return Detail::EnsureRectTransform(gameObject());
}

Canvas* Graphic::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

const VertexHelper& Graphic::GetMesh() {
    // Must come before the dirty test, since an override may set the flag there.
    CheckExternalChanges();
    const Vector2 size = rectTransform().rect().size();
    // Only the size is compared: moving the rectangle alone does not rebuild the mesh.
    if (!_dirty && size == _builtSize) return _mesh;
    _mesh.Clear();
    OnPopulateMesh(_mesh);
    // Modifiers run in component order, each on the output of the one before, so reordering them
    // can change the look.
    for (const auto& component : gameObject().AllComponents()) {
        auto* modifier = dynamic_cast<IMeshModifier*>(component.get());
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (modifier && behaviour && behaviour->enabled() && !behaviour->IsDestroyed())
            modifier->ModifyMesh(_mesh);
    }
    _builtSize = size;
    _dirty = false;
    ++_rebuildCount;
    return _mesh;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = rectTransform().rect();
    vh.AddQuad(r.min(), r.max(), VertexColor(), Vector2(0), Vector2(1));
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!_raycastTarget || _depth < 0 || !isActiveAndEnabled()) return false;
    if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera))
        return false;
    return RectMask2D::IsRaycastLocationValid(gameObject(), screenPoint, eventCamera) &&
           CanvasGroup::BlocksRaycastsAt(gameObject());
}

void Graphic::Awake() {
    Detail::EnsureRectTransform(gameObject());
}

void Graphic::OnEnable() {
    SetVerticesDirty();
}

void Graphic::OnDisable() {
    // Enabled again, the graphic takes no taps until a canvas update has drawn it and given it a
    // new depth.
    _depth = -1;
}

} // namespace Engine
