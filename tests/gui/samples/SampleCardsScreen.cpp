/*
 * Turns the scroller's position into card places and swipes into snap targets. One turn of the
 * ring is 1 in NormalizedValue, so card i stands at i / count. Next, bound in Awake, only sets the
 * magnet position; LateUpdate reads where the scroller is and lays out the cards.
 */
#include "SampleCardsScreen.h"

#include "engine/assets/Serialization.h"

#include <cmath>

ENGINE_REGISTER(Quarvin::Gui::Samples::SampleCardsScreen);
ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Gui::CustomHorizontalScroller>,
                    std::vector<Engine::Ref<Engine::RectTransform>>);

namespace Quarvin::Gui::Samples {

void SampleCardsScreen::Describe(Engine::TypeBuilder<SampleCardsScreen>& type) {
    type.Field("_scroller", &SampleCardsScreen::_scroller)
        .Field("_cards", &SampleCardsScreen::_cards)
        .Field("_cardSpacing", &SampleCardsScreen::_cardSpacing);
}

void SampleCardsScreen::Awake() {
    GuiController::Awake();
    _scroller->ScrollToNext() += Quarvin::Utils::Action<float>::Bind(this, &SampleCardsScreen::Next, "Next");
}

Engine::Task<> SampleCardsScreen::Init() {
    co_await GuiController::Init();
    _scroller->NormalizedValue = 0;
    _scroller->SetMagnetPosition(0);
}

int SampleCardsScreen::Centred() const {
    const int count = static_cast<int>(_cards.size());
    // The modulo closes the ring: with 5 cards, 0.95 gives 4.75, rounds to 5 and becomes card 0.
    // It needs at least one card.
    return static_cast<int>(std::lround(_scroller->NormalizedValue * count)) % count;
}

void SampleCardsScreen::Next(float direction) {
    const float count = static_cast<float>(_cards.size());
    const float card = static_cast<float>(Centred()) + direction;
    // Taking off the floor keeps the target in one turn: from card 0 of 5, direction -1 gives
    // -0.2, which becomes 0.8, card 4.
    _scroller->SetMagnetPosition(card / count - std::floor(card / count));
}

void SampleCardsScreen::LateUpdate() {
    const float count = static_cast<float>(_cards.size());
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // The card's place round the ring from the scroller's position, in [-0.5, 0.5) of a turn.
        float turn = static_cast<float>(i) / count - _scroller->NormalizedValue;
        // Picks the shorter way round: at position 0, card 4 of 5 goes from 0.8 to -0.2, which at
        // spacing 600 is x = -600, just left of the middle.
        turn -= std::floor(turn + 0.5f);
        if (_cards[i]) _cards[i]->anchoredPosition({turn * count * _cardSpacing, 0});
    }
}

} // namespace Quarvin::Gui::Samples
