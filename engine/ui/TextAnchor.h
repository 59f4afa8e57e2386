#pragma once
// Where content sits inside a rectangle: text in its label, children in a layout group.
namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0 (left), 0.5 or 1 (right).
inline float HorizontalFraction(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
// 0 (top), 0.5 or 1 (bottom).
inline float VerticalFractionFromTop(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

} // namespace Engine
