#pragma once
// The periphery sample's card carousel: cards in a ring, placed each frame from the snapping
// scroller's position; a short swipe snaps to the next card in its direction.
#include "engine/ui/RectTransform.h"
#include "gui/CustomHorizontalScroller.h"
#include "gui/GuiController.h"

#include <vector>

namespace Quarvin::Gui::Samples {

class SampleCardsScreen final : public GuiController {
    ENGINE_TYPE(SampleCardsScreen, GuiController)
public:
    static void Describe(Engine::TypeBuilder<SampleCardsScreen>& type);

    SampleCardsScreen() = default;

    // The card at the middle.
    int Centred() const;

protected:
    void Awake() override;
    Engine::Task<> Init() override;
    void LateUpdate() override;

private:
    void Next(float direction);

    Engine::Ref<CustomHorizontalScroller> _scroller;
    std::vector<Engine::Ref<Engine::RectTransform>> _cards;
    float _cardSpacing = 600;
};

} // namespace Quarvin::Gui::Samples
