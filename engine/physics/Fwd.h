#pragma once
// Forward declarations of the physics module's types.
namespace Engine {
struct Ray;
struct RaycastHit;
class Collider;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class CharacterController;
class Rigidbody;
class ContactEvent;
} // namespace Engine
