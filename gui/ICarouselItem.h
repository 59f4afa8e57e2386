#pragma once
// An item view of a recycling list: Init binds it to a record (setting Data) and shows it, Clear
// unbinds it before it is used for another, Dispose ends it for good. Its rectangle's size must
// be what the view will take as soon as it is made and bound: the list measures it at once.
#include "engine/ui/RectTransform.h"

namespace Quarvin::Gui {

template <class TData> class ICarouselItem {
public:
    virtual ~ICarouselItem() = default;
    virtual const TData& Data() const = 0;
    virtual void Data(const TData& value) = 0;
    virtual Engine::RectTransform& Rect() const = 0;
    virtual void Init(const TData& data) = 0;
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
};

} // namespace Quarvin::Gui
