#pragma once
// Makes the item views of a recycling list, each under the given rectangle (the list's content).
#include "engine/ui/RectTransform.h"
#include "gui/ICarouselItem.h"

#include <memory>

namespace Quarvin::Gui {

template <class TData> class ICarouselFactory {
public:
    virtual ~ICarouselFactory() = default;
    virtual std::shared_ptr<ICarouselItem<TData>> Create(Engine::RectTransform& parent) = 0;
};

} // namespace Quarvin::Gui
