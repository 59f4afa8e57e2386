/*
 * Links the two toggles with the saved preferences in both directions. A saved value reaches its
 * toggle through Mirror, a toggle's change is written back to the data, and the flags _isInit and
 * _mirroring separate the player's own changes from those echoes. Binding waits for managers, so
 * an enable counter decides whether a resumed Bind may still subscribe.
 */
#include "ui/SettingsMenu.h"

#include "app/AppManagers/MData.h"
#include "app/AppManagers/MRateUs.h"
#include "app/AppManagers/Sound.h"
#include "app/AppManagers/Vibrations.h"
#include "engine/assets/Serialization.h"
#include "engine/core/GameObject.h"
#include "framework/common/Managers.h"

ENGINE_SERIALIZABLE(Engine::Ref<Engine::Button>, Engine::Ref<Engine::Toggle>,
                    Engine::Ref<Engine::GameObject>);
ENGINE_REGISTER(Quarvin::Ostrand::Gui::SettingsMenu);

namespace Quarvin::Ostrand::Gui {

using Selvane::Common::ManagersCore::Managers;

void SettingsMenu::Describe(Engine::TypeBuilder<SettingsMenu>& type) {
    type.Field("settingsButton", &SettingsMenu::settingsButton)
        .Field("settingsMenu", &SettingsMenu::settingsMenu)
        .Field("soundToggle", &SettingsMenu::soundToggle)
        .Field("vibroToggle", &SettingsMenu::vibroToggle)
        .Field("rateUsButton", &SettingsMenu::rateUsButton);
}

void SettingsMenu::OnEnable() {
    Bind().Forget();
}

void SettingsMenu::OnDisable() {
    // Makes a Bind that is still awaiting its managers stale.
    ++_enables;
    _isInit = false;
    if (settingsMenu) settingsMenu->SetActive(false);
    _lifetimeDisposables.Clear();
}

Engine::Task<> SettingsMenu::Bind() {
    _lifetimeDisposables.Clear();
    _isInit = false;
    const int enable = ++_enables;
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    _rateUs = co_await Managers::ResolveAsync<AppManagers::MRateUs>();
    // The first enable sets the counter to 1 and a disable during the await to 2, so the resumed
    // Bind holds 1 and stops; after a new enable only the Bind holding 3 goes on.
    if (enable != _enables) co_return;
    _lifetimeDisposables.Add(settingsButton->onClick.Subscribe(
        [this] { settingsMenu->SetActive(!settingsMenu->activeInHierarchy()); }));
    _lifetimeDisposables.Add(_data->SoundEnabled.Subscribe([this](bool on) { Mirror(*soundToggle, on); }));
    _lifetimeDisposables.Add(
        _data->VibrationEnabled.Subscribe([this](bool on) { Mirror(*vibroToggle, on); }));
    _lifetimeDisposables.Add(soundToggle->OnValueChangedAsObservable().Subscribe([this](bool on) {
        _data->SoundEnabled.Value(on);
        if (_isInit && !_mirroring) ClickFeedback();
    }));
    _lifetimeDisposables.Add(vibroToggle->OnValueChangedAsObservable().Subscribe([this](bool on) {
        _data->VibrationEnabled.Value(on);
        if (_isInit && !_mirroring) ClickFeedback();
    }));
    _lifetimeDisposables.Add(rateUsButton->onClick.Subscribe([this] {
        settingsMenu->SetActive(false);
        _rateUs->RateUs.Execute();
        if (_isInit) ClickFeedback();
    }));
    // Set last, so values reported while the subscriptions are made give no feedback.
    _isInit = true;
}

// Setting isOn may notify the toggle's observers before it returns; the flag is up for just that
// call, so their handler saves the value but skips the feedback.
void SettingsMenu::Mirror(Engine::Toggle& toggle, bool on) {
    _mirroring = true;
    toggle.isOn(on);
    _mirroring = false;
}

void SettingsMenu::ClickFeedback() const {
    AppManagers::Vibrations::PlayVibration(Configs::VibrationsTypes::UIButtonClick);
    AppManagers::Sound::PlaySound(Configs::SoundTypes::UIButtonClick);
}

} // namespace Quarvin::Ostrand::Gui
