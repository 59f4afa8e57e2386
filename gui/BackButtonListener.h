#pragma once
// Watches the back key (Escape; the device's back button arrives as Escape) and raises
// OnBackButton in the frame it goes down, unless DisableProcessing is set.
#include "engine/core/Component.h"
#include "gui/EventSource.h"

namespace Quarvin::Gui {

class BackButtonListener final : public Engine::Behaviour {
    ENGINE_TYPE(BackButtonListener, Engine::Behaviour)
public:
    BackButtonListener() = default;

    Event<>& OnBackButton() { return _onBackButton; }
    bool DisableProcessing = false;

protected:
    void Update() override;

private:
    EventSource<> _onBackButton;
};

} // namespace Quarvin::Gui
