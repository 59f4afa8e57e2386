#pragma once
// The state behind the Input queries, written only by the input system.
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

#include <array>
#include <vector>

namespace Engine::Detail {

struct InputState {
    std::vector<Touch> touches;
    std::vector<int> ignoredFingers; // down while another finger held the screen, multi-touch off
    bool multiTouch = true;
    Vector2 pointer{0};
    Vector2 scroll{0}; // the wheel's turn this frame
    static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::Count);
    std::array<bool, KeyCount> held{};
    std::array<bool, KeyCount> down{};
    std::array<bool, KeyCount> up{};

    // Everything but the multi-touch switch back to nothing touched, nothing held.
    void Reset();
};

InputState& State();

} // namespace Engine::Detail
