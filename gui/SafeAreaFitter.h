#pragma once
// Keeps its panel inside the screen's safe area (clear of notches, rounded corners and system
// bars), every frame: the panel's anchors become the safe rectangle as fractions of the screen,
// per axis only where asked, so the panel's own offsets are kept relative to it. It acts in the
// editor (desktop and headless builds) and, on a device, for the targets All and Android.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

class SafeAreaFitter final : public Engine::Behaviour {
    ENGINE_TYPE(SafeAreaFitter, Engine::Behaviour)
public:
    enum class TargetPlatforms : std::int32_t { All = 0, Android = 1, IOS = 2 };

    static void Describe(Engine::TypeBuilder<SafeAreaFitter>& type);

    SafeAreaFitter() = default;

protected:
    void Update() override;

private:
    bool CorrectPlatform() const;
    // The screen's safe area, widened to the whole screen on the axes that are not fitted.
    Engine::Rect ProvideSafeArea() const;
    void TryUpdateSafeArea();

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Rect lastSafeArea;
    TargetPlatforms platforms = TargetPlatforms::All;
    bool fitHorizontaly = true;
    bool fitVerticaly = true;
};
