#pragma once
// The animated radio symbol of the connection indicator. Shown, it waits `_radioDelay`, fades
// the radio symbol in over `_radioFadeInTime`, then pulses each wave on its own phase (after its
// delay in `_waveDelays`): fade in over `_waveFadeTime`, stay `_waveStayTime`, fade out over
// `_waveFadeTime`, rest until `_waveFullPeriod` has passed. Times are game time from the show.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"

#include <optional>
#include <vector>

namespace Quarvin::Gui::Controllers::Elements {

class ConnectingIcon : public Engine::Behaviour {
    ENGINE_TYPE(ConnectingIcon, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<ConnectingIcon>& type);

    ConnectingIcon() = default;

    // Shows the icon afresh (nothing when it shows already), or hides it.
    void Show(bool show);

protected:
    void Update() override;

private:
    // The wave's alpha `a` seconds into its pulsing.
    float WaveAlpha(float a) const;

    Engine::Ref<Engine::CanvasGroup> _radioIcon;
    std::vector<Engine::Ref<Engine::CanvasGroup>> _waveIcons;
    float _radioDelay = 0;
    float _radioFadeInTime = 0;
    float _waveFadeTime = 0;
    float _waveStayTime = 0;
    float _waveFullPeriod = 0;
    std::vector<float> _waveDelays;
    std::optional<float> _startTime;
};

} // namespace Quarvin::Gui::Controllers::Elements
