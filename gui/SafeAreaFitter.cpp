/*
 * Polls the safe area from Update, so a rotation or a new resolution is picked up without any
 * event. The platform check comes first; then the rectangle is built, compared with the last one
 * and handed to SafeAreaAnchors.
 */
#include "gui/SafeAreaFitter.h"

#include "engine/core/Platform.h"
#include "engine/core/Screen.h"
#include "engine/ui/SafeArea.h"
#include "gui/SafeAreaAnchors.h"

ENGINE_REGISTER(SafeAreaFitter);

void SafeAreaFitter::Describe(Engine::TypeBuilder<SafeAreaFitter>& type) {
    type.Field("platforms", &SafeAreaFitter::platforms)
        .Field("fitHorizontaly", &SafeAreaFitter::fitHorizontaly)
        .Field("fitVerticaly", &SafeAreaFitter::fitVerticaly);
}

void SafeAreaFitter::Update() {
    if (!rectTransform) rectTransform = dynamic_cast<Engine::RectTransform*>(&transform());
    if (!CorrectPlatform()) return;
    TryUpdateSafeArea();
}

// With platforms set to IOS this is true only in the editor.
bool SafeAreaFitter::CorrectPlatform() const {
    return Engine::Platform::IsEditor() || platforms == TargetPlatforms::All ||
           platforms == TargetPlatforms::Android;
}

Engine::Rect SafeAreaFitter::ProvideSafeArea() const {
    Engine::Rect s = Engine::Screen::safeArea();
    // Starting at 0 with the full width makes the horizontal anchors 0 and 1.
    if (!fitHorizontaly) {
        s.x = 0;
        s.width = static_cast<float>(Engine::Screen::width());
    }
    if (!fitVerticaly) {
        s.y = 0;
        s.height = static_cast<float>(Engine::Screen::height());
    }
    return s;
}

void SafeAreaFitter::TryUpdateSafeArea() {
    Engine::RectTransform* panel = rectTransform.TryGet();
    if (!panel) return;
    const Engine::Rect s = ProvideSafeArea();
    // Both tests must hold to skip the write: a panel whose own rectangle differs from the wanted
    // one gets its anchors set again even when the safe area is unchanged.
    if (s == lastSafeArea && panel->rect() == s) return;
    lastSafeArea = s;
    Quarvin::Gui::SafeAreaAnchors::Apply(*panel, s);
}
