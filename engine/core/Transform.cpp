/*
 * Keeps the parent links, child lists and scene roots of the hierarchy in step, and converts
 * between local and world space. Only local values are stored, so each world read walks up the
 * parents and each world write is first turned into the parent's space. SetParent does the
 * relinking: an object is listed either under its parent or among its scene's roots, and a move
 * takes it out of one list before adding it to the other.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
// Recurses so that the whole subtree carries the same scene as its top object.
void Transform::AssignScene(Scene* scene) {
    gameObject()._scene = scene;
    for (Transform* c : _children)
        c->AssignScene(scene);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    // Applied right to left: scale, then rotation, then translation. Unrotated, with scale 2 and
    // position x = 10, local x = 3 becomes 16.
    Matrix4x4 local = glm::translate(Matrix4x4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(Matrix4x4(1.0f), _localScale);
    return _parent ? _parent->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    // The local position is already in the parent's space, so this transform's own rotation and
    // scale play no part.
    return _parent ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::position(const Vector3& world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::rotation(const Quaternion& world) {
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalising
    // removes rounding drift from the product.
    _localRotation = _parent ? glm::normalize(glm::inverse(_parent->rotation()) * world) : world;
}

Vector3 Transform::lossyScale() const {
    return _parent ? _parent->lossyScale() * _localScale : _localScale;
}

Pose Transform::WorldPose() const {
    Pose pose{_localPosition, _localRotation, _localScale};
    for (const Transform* p = _parent; p; p = p->_parent) {
        // Each step lifts the pose from p's space into that of p's parent, so the walk must run
        // from the nearest parent outwards.
        pose.position = p->_localPosition + p->_localRotation * (p->_localScale * pose.position);
        pose.rotation = p->_localRotation * pose.rotation;
        pose.scale = p->_localScale * pose.scale;
    }
    return pose;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    // Undoes rotation only, so position and scale don't affect a direction.
    return glm::inverse(rotation()) * world;
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - position();
    // A target at this very position gives no direction to face, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    rotation(Quaternions::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == _parent) return;
    // IsChildOf is true for the transform itself, so this also refuses self-parenting. A cycle
    // would make the walks up the parents endless.
    if (newParent && newParent->IsChildOf(*this))
        throw InvalidOperationException("Cannot make " + Name() + " a child of its own descendant");
    // Read before relinking, because these values depend on the old parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Runtime& rt = Runtime::Current();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        rt.RemoveRoot(gameObject());
    }
    _parent = newParent;
    if (_parent) {
        _parent->_children.push_back(this);
        AssignScene(_parent->gameObject().scene());
    } else {
        // Detaching leaves the scene pointer alone, so the object becomes a root of the scene it
        // was already in.
        rt.AddRoot(gameObject(), *gameObject().scene());
    }
    if (worldPositionStays) {
        // These setters convert through _parent, so they must run after the new link is in place.
        position(worldPos);
        rotation(worldRot);
        Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3(1);
        // World scale 6 under a parent scale of 2 gives local 3; a parent axis of 0 gives 0
        // instead of a division by zero.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    rt.RefreshHierarchy(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("Transform child out of bounds");
    return _children[static_cast<std::size_t>(index)];
}

namespace {
std::vector<Transform*>& SiblingList(Transform& t) {
    static std::vector<Transform*> none;
    return t.parent() ? const_cast<std::vector<Transform*>&>(t.parent()->Children()) : none;
}
} // namespace

int Transform::GetSiblingIndex() const {
    if (!_parent) {
        const auto& roots = gameObject().scene()->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), &gameObject());
        return static_cast<int>(it - roots.begin());
    }
    const auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& s = SiblingList(*this);
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the erase, when the size is the last valid slot: with four children, index 9
    // becomes 3.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(_parent ? _parent->childCount() : 0);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

// Takes one path segment per pass and goes down into the first child with that name, without
// returning to try a later namesake. A segment with no match ends the search with null.
Transform* Transform::Find(const std::string& childPath) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current && start <= childPath.size()) {
        std::size_t slash = childPath.find('/', start);
        std::string part =
            childPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : current->_children)
            if (c->Name() == part) {
                next = c;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &other) return true;
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy, since each SetParent call erases from _children.
    auto children = _children;
    for (Transform* c : children)
        c->SetParent(nullptr, true);
}

ENGINE_REGISTER(Transform);

} // namespace Engine
