#pragma once
// Position, rotation and scale of a game object relative to its parent, and the ordered list of
// its children. World values are composed from the parent chain on every read.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

// A world placement: position, rotation and scale.
struct Pose {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};
    // A point given in the placement's local space, in world space.
    Vector3 Point(const Vector3& local) const { return position + rotation * (scale * local); }
};

class Transform : public Component {
    ENGINE_TYPE(Transform, Component)
public:
    Transform() = default;

    Vector3 localPosition() const { return _localPosition; }
    void localPosition(const Vector3& v) { _localPosition = v; }
    Quaternion localRotation() const { return _localRotation; }
    void localRotation(const Quaternion& q) { _localRotation = q; }
    Vector3 localScale() const { return _localScale; }
    void localScale(const Vector3& v) { _localScale = v; }
    Vector3 localEulerAngles() const { return Quaternions::EulerAngles(_localRotation); }
    void localEulerAngles(const Vector3& e) { _localRotation = Quaternions::Euler(e); }

    Vector3 position() const;
    void position(const Vector3& world);
    Quaternion rotation() const;
    void rotation(const Quaternion& world);
    Vector3 eulerAngles() const { return Quaternions::EulerAngles(rotation()); }
    void eulerAngles(const Vector3& e) { rotation(Quaternions::Euler(e)); }
    // World scale assuming no skew.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vectors::Forward(); }
    Vector3 up() const { return rotation() * Vectors::Up(); }
    Vector3 right() const { return rotation() * Vectors::Right(); }

    // The world position, rotation and scale in one walk up the parents, without matrices (for
    // code that places many objects a frame). Equal to position(), rotation() and lossyScale()
    // when the parents' scales are uniform; under a non-uniform parent scale a turned child's
    // position is approximate, as its rotation and lossyScale() already are.
    Pose WorldPose() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vectors::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vectors::Up()) {
        LookAt(target.position(), worldUp);
    }
    void Translate(const Vector3& worldDelta) { position(position() + worldDelta); }
    void Rotate(const Vector3& eulerDegrees) {
        _localRotation = _localRotation * Quaternions::Euler(eulerDegrees);
    }

    // Hierarchy. A null parent makes the object a root of its scene.
    Transform* parent() const { return _parent; }
    // Keeps the world placement when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void parent(Transform* p) { SetParent(p, true); }
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const; // throws std::out_of_range
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root();
    Transform* Find(const std::string& childPath) const; // "a/b/c", direct children first
    bool IsChildOf(const Transform& other) const;        // true for itself too
    void DetachChildren();

private:
    void AssignScene(Scene* scene);
    friend class GameObject;
    friend class Runtime;
    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

} // namespace Engine
