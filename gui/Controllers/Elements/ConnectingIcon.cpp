/*
 * Computes the alphas of the symbol and its waves from a single start time. Show sets that time
 * and clears the alphas; Update then works from the time elapsed, so a slow frame skips ahead in
 * the animation without shifting its later timing. Hiding clears the start time, which makes
 * Update do nothing.
 */
#include "gui/Controllers/Elements/ConnectingIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

ENGINE_REGISTER(Quarvin::Gui::Controllers::Elements::ConnectingIcon);

namespace Quarvin::Gui::Controllers::Elements {

void ConnectingIcon::Describe(Engine::TypeBuilder<ConnectingIcon>& type) {
    type.Field("_radioIcon", &ConnectingIcon::_radioIcon)
        .Field("_waveIcons", &ConnectingIcon::_waveIcons)
        .Field("_radioDelay", &ConnectingIcon::_radioDelay)
        .Field("_radioFadeInTime", &ConnectingIcon::_radioFadeInTime)
        .Field("_waveFadeTime", &ConnectingIcon::_waveFadeTime)
        .Field("_waveStayTime", &ConnectingIcon::_waveStayTime)
        .Field("_waveFullPeriod", &ConnectingIcon::_waveFullPeriod)
        .Field("_waveDelays", &ConnectingIcon::_waveDelays);
}

void ConnectingIcon::Show(bool show) {
    const bool shown = gameObject().activeInHierarchy();
    if (!show) {
        if (!shown) return;
        gameObject().SetActive(false);
        _startTime.reset();
        return;
    }
    if (shown) return;
    gameObject().SetActive(true);
    _startTime = Engine::Time::time();
    if (Engine::CanvasGroup* radio = _radioIcon.TryGet()) radio->alpha(0);
    for (const auto& wave : _waveIcons)
        if (wave) wave->alpha(0);
}

float ConnectingIcon::WaveAlpha(float a) const {
    const float f = _waveFadeTime, s = _waveStayTime;
    // With fade 0.5, stay 1 and period 3, a = 4.75 wraps to 1.75 and gives (2 - 1.75) / 0.5 = 0.5.
    // A fade time of 0 reaches neither division.
    a = std::fmod(a, _waveFullPeriod);
    if (a < f) return a / f;
    if (a < f + s) return 1;
    if (a < 2 * f + s) return (2 * f + s - a) / f;
    return 0;
}

void ConnectingIcon::Update() {
    if (!_startTime) return;
    const float t = Engine::Time::time() - *_startTime;
    Engine::CanvasGroup* radio = _radioIcon.TryGet();
    if (t < _radioDelay + _radioFadeInTime) {
        // A fade-in time of 0 never gets here with t >= _radioDelay, so there is no division by
        // zero.
        if (radio && t >= _radioDelay) radio->alpha((t - _radioDelay) / _radioFadeInTime);
        return;
    }
    // Frames rarely land on the exact end of the fade, so full alpha is set explicitly.
    if (radio) radio->alpha(1);
    for (std::size_t i = 0; i < _waveIcons.size(); ++i) {
        // A wave without its own entry starts with no extra delay.
        const float delay = i < _waveDelays.size() ? _waveDelays[i] : 0.0f;
        const float a = t - (_radioDelay + _radioFadeInTime) - delay;
        if (a <= 0 || !_waveIcons[i]) continue;
        _waveIcons[i]->alpha(WaveAlpha(a));
    }
}

} // namespace Quarvin::Gui::Controllers::Elements
