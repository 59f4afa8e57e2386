/*
 * Reports the platform the program runs on, which is fixed when it is compiled unless Simulate
 * sets another. The queries all go through Current(), so a simulated value changes their answers
 * at once, IsDebugBuild included.
 */
#include "engine/core/Platform.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Engine::Platform {
namespace {

constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#else
    // Every target that is neither Android nor iOS counts as the editor, desktop builds included.
    return RuntimePlatform::Editor;
#endif
}

std::optional<RuntimePlatform>& Simulated() {
    static std::optional<RuntimePlatform> simulated;
    return simulated;
}

} // namespace

RuntimePlatform Current() {
    return Simulated().value_or(BuildPlatform());
}

bool IsEditor() {
    return Current() == RuntimePlatform::Editor;
}

bool IsAndroid() {
    return Current() == RuntimePlatform::Android;
}

bool IsIOS() {
    return Current() == RuntimePlatform::IPhonePlayer;
}

bool IsDebugBuild() {
    return IsEditor();
}

std::string_view Name(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::Editor:
        break;
    }
    return "Editor";
}

void Simulate(std::optional<RuntimePlatform> platform) {
    // An empty optional ends the simulation and brings back the build's own platform.
    Simulated() = platform;
}

} // namespace Engine::Platform
