#pragma once
// Which platform the game runs on, for the few rules that differ on a device. Desktop and headless
// builds count as the editor: they are where the game is made and tested. Tests may pretend to be
// a device; Simulate(std::nullopt) goes back to the build's own platform.
#include <optional>
#include <string_view>

namespace Engine {

enum class RuntimePlatform { Editor, Android, IPhonePlayer };

namespace Platform {
// The build's platform, or the simulated one.
RuntimePlatform Current();
bool IsEditor();
bool IsAndroid();
bool IsIOS();
// Whether this is a debug build, with the developer's switches left on: the editor always is, a
// device build never is.
bool IsDebugBuild();
// "Editor", "Android" or "IPhonePlayer".
std::string_view Name(RuntimePlatform platform);
void Simulate(std::optional<RuntimePlatform> platform);
} // namespace Platform

} // namespace Engine
