/*
 * Fills a vector with record numbers and shows it through a carousel whose rows are copies of the
 * template. Init waits a frame before it builds the carousel, and Create supplies a row whenever
 * the carousel asks for one.
 */
#include "SampleListScreen.h"

#include "SampleRowView.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Serialization.h"
#include "engine/async/Delay.h"

#include <numeric>

ENGINE_REGISTER(Quarvin::Gui::Samples::SampleListScreen);
ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Gui::Carousel::CarouselVerticalScroller>);

namespace Quarvin::Gui::Samples {

void SampleListScreen::Describe(Engine::TypeBuilder<SampleListScreen>& type) {
    type.Field("_scroller", &SampleListScreen::_scroller)
        .Field("_rowTemplate", &SampleListScreen::_rowTemplate)
        .Field("_records", &SampleListScreen::_records);
}

Engine::Task<> SampleListScreen::Init() {
    co_await GuiController::Init();
    co_await Engine::NextFrame{}; // placed on the stack: the view has its size
    // On a repeated Init the old carousel is cleared before the data it points to is rewritten.
    if (_list) _list->Clear();
    // _records must not be negative: the cast would turn -1 into an enormous size.
    _data.resize(static_cast<std::size_t>(_records));
    // Each record equals its index: 0 to 999 for 1,000 records.
    std::iota(_data.begin(), _data.end(), 0);
    ICarouselFactory<int>& rows = *this;
    _list = std::make_unique<Carousel::Carousel<int>>(*_scroller, rows, nullptr, std::nullopt, 2);
    _list->ResetScroller();
    _list->Init(&_data, false, nullptr, std::nullopt);
}

void SampleListScreen::OnDestroy() {
    _list.reset();
    GuiController::OnDestroy();
}

std::shared_ptr<ICarouselItem<int>> SampleListScreen::Create(Engine::RectTransform& parent) {
    Engine::GameObject* row = Engine::Instantiate(*_rowTemplate, &parent);
    // Switches the copy on, so the template itself may stay inactive.
    row->SetActive(true);
    return std::make_shared<SampleRowView>(static_cast<Engine::RectTransform&>(row->transform()));
}

} // namespace Quarvin::Gui::Samples
