#pragma once
// The engine hooks that framework bases keep for themselves. Managers, components and systems use
// the framework's own hooks instead; a concrete class that declares one of these names is reported.
#include "engine/core/Types.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnix::Utilities {

// The hooks a base drives itself: creation, start, enable, disable, destruction.
inline constexpr std::array<std::string_view, 5> LifeCycleHooks = {"Awake", "Start", "OnEnable", "OnDisable",
                                                                   "OnDestroy"};
// Those plus the per-frame, late-frame and physics-step ticks.
inline constexpr std::array<std::string_view, 8> LifeCycleAndTickHooks = {
    "Start", "Awake", "OnEnable", "OnDisable", "OnDestroy", "Update", "LateUpdate", "FixedUpdate"};

// Logs `format` ({0} the class's full name, {1} the hook) once for each of `prohibited` that the
// class itself declares.
void ReportProhibitedHooks(const Engine::TypeInfo& type, std::span<const std::string_view> prohibited,
                           std::string_view format);

} // namespace Tarnix::Utilities
