/*
 * Holds the records, the carousel over them and the template its rows are copied from. The screen
 * is the carousel's row factory through a private base, so only its own code can pass it as one.
 */
#pragma once
// The periphery sample's long list: 1,000 records shown through a few recycled rows made from
// the row template.
#include "engine/core/GameObject.h"
#include "gui/Carousel/Carousel.h"
#include "gui/Carousel/CarouselVerticalScroller.h"
#include "gui/GuiController.h"

#include <memory>
#include <vector>

namespace Quarvin::Gui::Samples {

class SampleListScreen final : public GuiController, private ICarouselFactory<int> {
    ENGINE_TYPE(SampleListScreen, GuiController)
public:
    static void Describe(Engine::TypeBuilder<SampleListScreen>& type);

    SampleListScreen() = default;

    // Null before Init has built the carousel and after OnDestroy.
    Carousel::Carousel<int>* List() const { return _list.get(); }

protected:
    Engine::Task<> Init() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ICarouselItem<int>> Create(Engine::RectTransform& parent) override;

    Engine::Ref<Carousel::CarouselVerticalScroller> _scroller;
    Engine::Ref<Engine::GameObject> _rowTemplate;
    // Only a default: Describe exposes it as a field.
    int _records = 1000;
    // Has to outlive _list, which is given its address, and so is declared first.
    std::vector<int> _data;
    std::unique_ptr<Carousel::Carousel<int>> _list;
};

} // namespace Quarvin::Gui::Samples
