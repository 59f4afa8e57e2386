/*
 * Binds the dialog's two buttons once the saved data has been awaited, because a press on the rate
 * button writes to it. Both buttons end in Close.
 */
#include "ui/RateUsScreen.h"

#include "app/AppManagers/MData.h"
#include "engine/assets/ProjectSettings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Serialization.h"
#include "engine/core/Log.h"
#include "engine/services/StorePage.h"
#include "framework/common/Managers.h"

ENGINE_REGISTER(Quarvin::Ostrand::Gui::RateUsScreen);

namespace Quarvin::Ostrand::Gui {

using Selvane::Common::ManagersCore::Managers;

void RateUsScreen::Describe(Engine::TypeBuilder<RateUsScreen>& type) {
    type.Field("backButton", &RateUsScreen::backButton).Field("rateUsButton", &RateUsScreen::rateUsButton);
}

Engine::Task<> RateUsScreen::Init() {
    co_await GuiController::Init();
    _data = co_await Managers::ResolveAsync<AppManagers::MData>();
    ButtonBindings().Add(backButton->onClick.Subscribe([this] { Close(); }));
    ButtonBindings().Add(rateUsButton->onClick.Subscribe([this] { Rate(); }));
}

void RateUsScreen::Rate() {
    // Counted before the store page is tried, so the press counts even when the settings cannot be
    // loaded.
    _data->RateUsClicked.Value(_data->RateUsClicked.Value() + 1);
    if (const auto* settings = Engine::Resources::Load<Engine::ProjectSettings>("ProjectSettings"))
        Engine::StorePage::Open(settings->storeAddress, settings->applicationIdentifier);
    else
        Engine::Debug::LogError("[RateUsScreen] No project settings: the store page is not opened");
    // Reached on both branches: a failed load is logged but does not keep the dialog open.
    Close();
}

} // namespace Quarvin::Ostrand::Gui
