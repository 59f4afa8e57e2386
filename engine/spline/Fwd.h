#pragma once
// Forward declarations of the spline module's types.
namespace Engine {
struct SplineSample;
class SplinePath;
class SplineFollower;
} // namespace Engine
