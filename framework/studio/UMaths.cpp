/*
 * Computes motion, projection, picking, nearest-object and visibility results from its arguments
 * and the current scene, keeping no state between calls, so their order does not matter. The
 * Torricelli pair shares a helper that splits a displacement into sign and size. The projections
 * onto a direction rely on UnitDirection, the pointer and screen functions end in
 * ScreenPointOnPlane, and the searches run the Nearest template with different skip tests.
 */
#include "framework/studio/UMaths.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "framework/studio/U.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Never returns, so a caller's formula runs only with a time that passed its check. The method
// text becomes the message's tag and has to match the calling function's name.
[[noreturn]] void ThrowTimeError(const char* method) {
    throw std::invalid_argument(std::string("<b><color=#b5f719>[") + method +
                                "]</color></b> (Parameter 'time')");
}

// The first candidate nearest to `to` by world distance among those not skipped; null when none is left.
template <class T, class Skip>
T* Nearest(const Engine::Vector3& to, const std::vector<T*>& candidates, Skip skip) {
    T* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (T* candidate : candidates) {
        // Skipping comes before the transform is read; every entry that is not skipped has to be
        // non-null.
        if (skip(candidate)) continue;
        const float distance = Engine::Vectors::Distance(to, candidate->transform().position());
        // The null test lets the first candidate in even at an infinite distance. With >= a tie
        // keeps the earlier entry: distances 5, 3, 3 pick the second.
        if (nearest && distance >= nearestDistance) continue;
        nearest = candidate;
        nearestDistance = distance;
    }
    return nearest;
}

} // namespace

float UMaths::CalculateUniformVelocity(float initialSpace, float finalSpace, float time) {
    // The time check and the error tag come from the two-argument form: 2 to 12 in 4 seconds gives
    // 10 / 4 = 2.5.
    return CalculateUniformVelocity(finalSpace - initialSpace, time);
}

float UMaths::CalculateUniformVelocity(float space, float time) {
    if (time <= 0) ThrowTimeError("CalculateUniformVelocity");
    return space / time;
}

float UMaths::CalculateUniformFinalPosition(float initialSpace, float velocity, float time) {
    // Zero is allowed, as nothing is divided by time; the result is then initialSpace.
    if (time < 0) ThrowTimeError("CalculateUniformFinalPosition");
    return initialSpace + velocity * time;
}

float UMaths::CalculateUniformTime(float initialSpace, float finalSpace, float velocity) {
    // Zero velocity gives an infinity, or NaN when the positions are equal too; a velocity
    // pointing away from finalSpace gives a negative time.
    return (finalSpace - initialSpace) / velocity;
}

float UMaths::CalculateUniformTime(float distance, float velocity) {
    return distance / velocity;
}

float UMaths::CalculateUniformVariatedVelocity(float initialSpace, float finalSpace, float aceleration,
                                               float time) {
    if (time <= 0) ThrowTimeError("CalculateUniformVariatedVelocity");
    // Takes away the path due to acceleration; the rest over time is the starting velocity. From 0
    // to 20 with acceleration 2 in 4 seconds, 20 - 16 = 4 remains, hence 1.
    const double numerator =
        double(finalSpace) - double(initialSpace) - 0.5 * double(aceleration) * double(time) * double(time);
    return static_cast<float>(numerator / double(time));
}

float UMaths::CalculateUniformVariatedFinalPosition(float initialSpace, float velocity, float aceleration,
                                                    float time) {
    if (time < 0) ThrowTimeError("CalculateUniformVariatedFinalPosition");
    return static_cast<float>(double(initialSpace) + double(velocity) * double(time) +
                              0.5 * double(aceleration) * double(time) * double(time));
}

float UMaths::CalculateUniformVariatedActualVelocity(float initialVelocity, float aceleration, float time) {
    return initialVelocity + aceleration * time;
}

float UMaths::CalculateUniformVariatedAcceleration(float initialVelocity, float finalVelocity, float time) {
    return (finalVelocity - initialVelocity) / time;
}

// Mixed precision in a fixed recipe, so that the result is the same on every machine.
float UMaths::CalculateUniformVariatedTime(float intialSpace, float finalSpace, float initialVelocity,
                                           float aceleration) {
    // The casts shape the result: c, b and d are rounded to float before the next step uses them.
    // For 0 to 15 with velocity 20 and acceleration -10, c = -30, b = 40 and d = 1600 - 1200 =
    // 400.
    const float c = static_cast<float>(2.0 * double(intialSpace) - 2.0 * double(finalSpace));
    const float b = 2.0f * initialVelocity;
    const float d = static_cast<float>(double(b) * double(b) - 4.0 * double(aceleration) * double(c));
    // The square root is taken in float, then widened. In the example (-40 - 20) / -20 = 3, the
    // later of the two passes through 15; the other is at 1 second. A negative d, for a position
    // never reached, gives NaN.
    return static_cast<float>((-double(b) - double(std::sqrt(d))) / (2.0 * double(aceleration)));
}

float UMaths::CalculateStartVelocityTorricelli(float finalVelocity, float acceleration,
                                               float spaceDislocation) {
    // Has to run before the square root, because it also replaces the local spaceDislocation with
    // its absolute value. Final velocity 5, acceleration 2 and displacement 4 give sqrt(25 - 16) =
    // 3.
    const int sign = AdjustDislocationAndGetSignal(spaceDislocation);
    return static_cast<float>(sign) *
           std::sqrt(finalVelocity * finalVelocity - 2.0f * acceleration * spaceDislocation);
}

float UMaths::CalculateFinalVelocityTorricelli(float startVelocity, float acceleration,
                                               float spaceDislocation) {
    // The displacement's sign becomes the velocity's: start 3, acceleration 2 and displacement -4
    // give -sqrt(9 + 16) = -5.
    const int sign = AdjustDislocationAndGetSignal(spaceDislocation);
    return static_cast<float>(sign) *
           std::sqrt(startVelocity * startVelocity + 2.0f * acceleration * spaceDislocation);
}

float UMaths::CalculateTimeWithVelocityAndAcceleration(float startVelocity, float finalVelocity,
                                                       float acceleration) {
    return (finalVelocity - startVelocity) / acceleration;
}

int UMaths::AdjustDislocationAndGetSignal(float& spaceDislocation) {
    // Zero counts as positive, so the factor is never 0 and a zero displacement keeps the speed.
    const int sign = spaceDislocation >= 0 ? 1 : -1;
    spaceDislocation = std::abs(spaceDislocation);
    return sign;
}

Engine::Vector3 UMaths::CalculatePosition(int id, int count) {
    Engine::Debug::Log(
        Engine::Format("<color=#{0}> CalculatePosition {1} {2} </color>", U::C::red, id, count));
    // Steps run from +Z towards +X: id 1 of 4 is a quarter turn, about (1, 0, 0). count must not
    // be zero.
    const float angle = static_cast<float>(id) * 3.1415927f * 2.0f / static_cast<float>(count);
    return {std::sin(angle), 0.0f, std::cos(angle)};
}

float UMaths::GetAngle(const Engine::Vector3& vector1, const Engine::Vector3& vector2,
                       const Engine::Vector3& planeNormal) {
    // With >=, parallel vectors, whose cross product is zero, count as positive. For an up normal,
    // +Z to +X gives 90 and +X to +Z gives -90.
    const float sign = glm::dot(glm::cross(vector1, vector2), planeNormal) >= 0 ? 1.0f : -1.0f;
    return Engine::Vectors::Angle(vector1, vector2) * sign;
}

float UMaths::GetDotProduct(const Engine::Vector3& vector, const Engine::Vector3& direction) {
    return glm::dot(vector, UnitDirection(direction));
}

Engine::Vector3 UMaths::RemoveDotVector(const Engine::Vector3& vector, const Engine::Vector3& direction) {
    return vector - ExtractDotVector(vector, direction);
}

Engine::Vector3 UMaths::ExtractDotVector(const Engine::Vector3& vector, const Engine::Vector3& direction) {
    const Engine::Vector3 unit = UnitDirection(direction);
    // unit both measures and rebuilds the part, so its length must be 1. (3, 4, 0) along (2, 0, 0)
    // gives (3, 0, 0), and RemoveDotVector keeps (0, 4, 0).
    return unit * glm::dot(vector, unit);
}

Engine::Vector3 UMaths::RotateVectorOntoPlane(const Engine::Vector3& vector,
                                              const Engine::Vector3& planeNormal,
                                              const Engine::Vector3& upDirection) {
    return Engine::Quaternions::FromToRotation(upDirection, planeNormal) * vector;
}

Engine::Vector3 UMaths::ProjectPointOntoLine(const Engine::Vector3& lineStartPosition,
                                             const Engine::Vector3& lineDirection,
                                             const Engine::Vector3& point) {
    // lineDirection enters twice and is used as given, so one of length 2 would stretch the offset
    // from the start fourfold.
    return lineStartPosition + lineDirection * glm::dot(point - lineStartPosition, lineDirection);
}

Engine::Vector3 UMaths::IncrementVectorTowardTargetVector(const Engine::Vector3& currentVector, float speed,
                                                          float deltaTime,
                                                          const Engine::Vector3& targetVector) {
    return Engine::Vectors::MoveTowards(currentVector, targetVector, speed * deltaTime);
}

Engine::Vector3 UMaths::MousePositionToWorldPoint(const Engine::Vector3& planePoint) {
    return ScreenPointOnPlane(Engine::Input::mousePosition(), Engine::Vectors::Up(), planePoint);
}

Engine::Vector3 UMaths::MousePositionToWorldPoint(const Engine::Vector3& planeNormal,
                                                  const Engine::Vector3& planePoint) {
    return ScreenPointOnPlane(Engine::Input::mousePosition(), planeNormal, planePoint);
}

Engine::Vector3 UMaths::ScreenToWorldPoint(const Engine::Vector2& screenPoint,
                                           const Engine::Vector3& planePoint) {
    return ScreenPointOnPlane({screenPoint.x, screenPoint.y, 0}, Engine::Vectors::Up(), planePoint);
}

Engine::Vector3 UMaths::ScreenPointOnPlane(const Engine::Vector3& screenPoint,
                                           const Engine::Vector3& planeNormal,
                                           const Engine::Vector3& planePoint) {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return Engine::Vector3(0);
    const Engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    const Engine::Vector3 normal = Engine::Vectors::Normalized(planeNormal);
    const float along = glm::dot(ray.direction, normal);
    // A ray parallel to the plane has no single crossing, and the division below would be by zero.
    if (along == 0) return Engine::Vector3(0);
    // Height to cover along the normal over the ray's progress along it. From 10 above the plane,
    // looking straight down, -10 / -1 = 10. Flipping the normal changes both signs, so the result
    // stays.
    const float enter = glm::dot(planePoint - ray.origin, normal) / along;
    return enter > 0 ? ray.GetPoint(enter) : Engine::Vector3(0);
}

Engine::Vector3 UMaths::GetCentralPos(const std::vector<Engine::Transform*>& transforms) {
    if (transforms.empty()) return Engine::Vector3(0);
    Engine::Vector3 sum(0);
    for (const Engine::Transform* transform : transforms)
        sum += transform->position();
    return sum / static_cast<float>(transforms.size());
}

Engine::Transform* UMaths::GetNearestTr(const Engine::Transform& to,
                                        const std::vector<Engine::Transform*>& transforms) {
    return Nearest(to.position(), transforms,
                   [&to](const Engine::Transform* candidate) { return candidate == &to; });
}

Engine::GameObject* UMaths::GetClosest(const Engine::Vector3& to, const std::string& tag) {
    return GetClosest(to, tag, nullptr);
}

Engine::GameObject* UMaths::GetClosest(const Engine::Vector3& to, const std::string& tag,
                                       const Engine::GameObject* except) {
    return Nearest(to, Engine::GameObject::FindGameObjectsWithTag(tag),
                   [except](const Engine::GameObject* candidate) { return candidate == except; });
}

bool UMaths::Vision::VisionM(const Engine::Transform& player, const Engine::Transform& target,
                             float activeAng, float activeDis) {
    // The physics ray is cast only for a target that passed both cheaper tests.
    return Distance(player, target, activeAng, activeDis) && Angle(player, target, activeAng) &&
           !CheckBlocked(player, target);
}

bool UMaths::Vision::Distance(const Engine::Transform& player, const Engine::Transform& target, float,
                              float activeDis) {
    const Engine::Vector3 offset = target.position() - player.position();
    // Comparing squares needs no root, and the edge counts as inside: offset (3, 0, 4) gives 25
    // and passes activeDis 5.
    return glm::dot(offset, offset) <= activeDis * activeDis;
}

bool UMaths::Vision::Angle(const Engine::Transform& player, const Engine::Transform& target,
                           float activeAng) {
    // The angle is unsigned, so activeAng reaches to each side of forward: 45 covers a cone 90
    // degrees wide.
    return Engine::Vectors::Angle(target.position() - player.position(), player.forward()) <= activeAng;
}

bool UMaths::Vision::CheckBlocked(const Engine::Transform& player, const Engine::Transform& target) {
    const Engine::Vector3 from = player.position();
    const Engine::Vector3 line = target.position() - from;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(Engine::Ray(from, line), hit, glm::length(line),
                                  Engine::Physics::AllLayers))
        return true;
    // Compares addresses, so a hit that reports any other transform counts as blocking.
    return &hit.transform() != &target;
}

Engine::Vector3 UMaths::UnitDirection(const Engine::Vector3& direction) {
    // An exact unit vector passes through unchanged, with no new rounding; (0, 0, 2) has squared
    // length 4 and becomes (0, 0, 1).
    return glm::dot(direction, direction) == 1.0f ? direction : Engine::Vectors::Normalized(direction);
}
