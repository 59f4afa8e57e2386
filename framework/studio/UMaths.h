#pragma once
// The maths half of the studio's static helpers, which U takes over by deriving from it:
// closed-form kinematics at constant velocity and at constant acceleration, vector projections and
// rotations, screen points on world planes, nearest-object searches and the field-of-view tests of
// Vision. Pure functions of their arguments and of the current scene (positions, tags, the main
// camera, the pointer, physics). Units: world units, seconds, degrees; single precision unless a
// function says otherwise.
#include "engine/core/Fwd.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

class UMaths {
public:
    UMaths() = delete;

    // ---- Kinematics. A space is a position along a line, a dislocation a signed displacement.
    // A time that cannot be throws std::invalid_argument naming "time", with the function's tag;
    // other divisions by zero and square roots of negatives follow floating-point rules.
    // (finalSpace - initialSpace) / time; time <= 0 throws.
    static float CalculateUniformVelocity(float initialSpace, float finalSpace, float time);
    // space / time; time <= 0 throws.
    static float CalculateUniformVelocity(float space, float time);
    // initialSpace + velocity * time; time < 0 throws.
    static float CalculateUniformFinalPosition(float initialSpace, float velocity, float time);
    // (finalSpace - initialSpace) / velocity.
    static float CalculateUniformTime(float initialSpace, float finalSpace, float velocity);
    // distance / velocity.
    static float CalculateUniformTime(float distance, float velocity);
    // (finalSpace - initialSpace - a t^2 / 2) / t, the numerator in double precision; time <= 0 throws.
    static float CalculateUniformVariatedVelocity(float initialSpace, float finalSpace, float aceleration,
                                                  float time);
    // initialSpace + v t + a t^2 / 2 in double precision; time < 0 throws.
    static float CalculateUniformVariatedFinalPosition(float initialSpace, float velocity, float aceleration,
                                                       float time);
    // initialVelocity + aceleration * time.
    static float CalculateUniformVariatedActualVelocity(float initialVelocity, float aceleration, float time);
    // (finalVelocity - initialVelocity) / time.
    static float CalculateUniformVariatedAcceleration(float initialVelocity, float finalVelocity, float time);
    // The root (-b - sqrt(d)) / 2a of a t^2 + 2 v0 t + 2 (s0 - s) = 0. That root is the time only
    // for some signs: from rest with a forward push it is the negative one.
    static float CalculateUniformVariatedTime(float intialSpace, float finalSpace, float initialVelocity,
                                              float aceleration);
    // sign(d) * sqrt(v^2 - 2 a |d|).
    static float CalculateStartVelocityTorricelli(float finalVelocity, float acceleration,
                                                  float spaceDislocation);
    // sign(d) * sqrt(v0^2 + 2 a |d|).
    static float CalculateFinalVelocityTorricelli(float startVelocity, float acceleration,
                                                  float spaceDislocation);
    // (finalVelocity - startVelocity) / acceleration.
    static float CalculateTimeWithVelocityAndAcceleration(float startVelocity, float finalVelocity,
                                                          float acceleration);

    // ---- Vectors. A direction whose squared length is not exactly 1 is normalised first (a
    // near-zero one becomes zero), except in ProjectPointOntoLine.
    // The unsigned angle between the vectors, negative when their cross product points away from
    // the plane normal.
    static float GetAngle(const Engine::Vector3& vector1, const Engine::Vector3& vector2,
                          const Engine::Vector3& planeNormal);
    static float GetDotProduct(const Engine::Vector3& vector, const Engine::Vector3& direction);
    // The vector without its part along the direction.
    static Engine::Vector3 RemoveDotVector(const Engine::Vector3& vector, const Engine::Vector3& direction);
    // The vector's part along the direction.
    static Engine::Vector3 ExtractDotVector(const Engine::Vector3& vector, const Engine::Vector3& direction);
    // The vector turned by the rotation that takes upDirection onto planeNormal.
    static Engine::Vector3 RotateVectorOntoPlane(const Engine::Vector3& vector,
                                                 const Engine::Vector3& planeNormal,
                                                 const Engine::Vector3& upDirection);
    // The point's foot on the line; lineDirection is expected to be a unit vector.
    static Engine::Vector3 ProjectPointOntoLine(const Engine::Vector3& lineStartPosition,
                                                const Engine::Vector3& lineDirection,
                                                const Engine::Vector3& point);
    // currentVector moved towards targetVector by at most speed * deltaTime.
    static Engine::Vector3 IncrementVectorTowardTargetVector(const Engine::Vector3& currentVector,
                                                             float speed, float deltaTime,
                                                             const Engine::Vector3& targetVector);

    // ---- Screen to world: the ray from the main camera through a screen point (the pointer's by
    // default: the mouse, or the first finger) meets a plane. The point where it meets the plane
    // in front of the camera; (0, 0, 0) when it does not, or when there is no main camera.
    // Against the horizontal plane through planePoint.
    static Engine::Vector3 MousePositionToWorldPoint(const Engine::Vector3& planePoint);
    // Against the plane with that normal through planePoint.
    static Engine::Vector3 MousePositionToWorldPoint(const Engine::Vector3& planeNormal,
                                                     const Engine::Vector3& planePoint);
    // Through screenPoint (pixels from the bottom-left corner), against the horizontal plane
    // through planePoint.
    static Engine::Vector3 ScreenToWorldPoint(const Engine::Vector2& screenPoint,
                                              const Engine::Vector3& planePoint);

    // ---- Positions
    // The mean world position; zero for an empty list.
    static Engine::Vector3 GetCentralPos(const std::vector<Engine::Transform*>& transforms);
    // The element nearest to `to`, skipping `to`, the first of equally near ones; null when none is left.
    static Engine::Transform* GetNearestTr(const Engine::Transform& to,
                                           const std::vector<Engine::Transform*>& transforms);
    // The active object with the tag nearest to `to`, the first of equally near ones in the
    // engine's order; null when no object has the tag.
    static Engine::GameObject* GetClosest(const Engine::Vector3& to, const std::string& tag);
    // The same without `except`.
    static Engine::GameObject* GetClosest(const Engine::Vector3& to, const std::string& tag,
                                          const Engine::GameObject* except);

    // Field-of-view tests of a player's transform against a target's.
    class Vision {
    public:
        // Near enough, within the angle, and not blocked, tested in that order.
        static bool VisionM(const Engine::Transform& player, const Engine::Transform& target, float activeAng,
                            float activeDis);
        // The target is no farther than activeDis; activeAng takes no part.
        static bool Distance(const Engine::Transform& player, const Engine::Transform& target,
                             float activeAng, float activeDis);
        // The target is within activeAng degrees of the player's forward direction.
        static bool Angle(const Engine::Transform& player, const Engine::Transform& target, float activeAng);
        // True unless the line from the player to the target, on all layers, first hits the
        // target itself. Hitting nothing counts as blocked, so a target without a collider is never
        // seen; colliders that hold the player's position do not count.
        static bool CheckBlocked(const Engine::Transform& player, const Engine::Transform& target);
    };

private:
    friend struct UMathsAccess; // the tests' way in to the private helpers
    static int AdjustDislocationAndGetSignal(float& spaceDislocation);
    // The point `id` of `count` on the unit circle of the ground plane, (sin a, 0, cos a) with
    // a = id * 2 pi / count; writes a red debug line with id and count to the engine's log.
    static Engine::Vector3 CalculatePosition(int id, int count);
    static Engine::Vector3 UnitDirection(const Engine::Vector3& direction);
    static Engine::Vector3 ScreenPointOnPlane(const Engine::Vector3& screenPoint,
                                              const Engine::Vector3& planeNormal,
                                              const Engine::Vector3& planePoint);
};
