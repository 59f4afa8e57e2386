#pragma once
// The settings fold-out: a button that opens and closes the panel, the sound and vibration
// toggles that show and change the saved preferences, and the rate-us button that opens the
// rate-us dialog. It binds afresh on every enable (once its managers are there) and lets go on
// every disable, leaving the panel closed. A change the player makes is confirmed with the click
// pulse and then the click sound, each only while its own preference is on; the values the toggles
// report while the bindings are made give no feedback.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Quarvin::Ostrand::AppManagers {
class MData;
class MRateUs;
} // namespace Quarvin::Ostrand::AppManagers

namespace Quarvin::Ostrand::Gui {

class SettingsMenu final : public Engine::Behaviour {
    ENGINE_TYPE(SettingsMenu, Engine::Behaviour)
public:
    static void Describe(Engine::TypeBuilder<SettingsMenu>& type);

    SettingsMenu() = default;

    bool IsInit() const { return _isInit; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> Bind();
    void ClickFeedback() const;
    // Shows a saved value on a toggle. A change that only follows the saved value (made by the
    // player in another settings menu, or the toggle's first echo) is not confirmed again here.
    void Mirror(Engine::Toggle& toggle, bool on);

    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::GameObject> settingsMenu;
    Engine::Ref<Engine::Toggle> soundToggle;
    Engine::Ref<Engine::Toggle> vibroToggle;
    Engine::Ref<Engine::Button> rateUsButton;
    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MRateUs> _rateUs;
    bool _isInit = false;
    bool _mirroring = false;
    Engine::CompositeDisposable _lifetimeDisposables;
    int _enables = 0; // a disable while the managers are awaited makes that enable bind nothing
};

} // namespace Quarvin::Ostrand::Gui
