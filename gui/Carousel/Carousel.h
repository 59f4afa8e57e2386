#pragma once
// A list of records of any length shown through a few recycled item views in a carousel
// scroller's content: only as many views as fill the view area plus `_extraItemsCount` rows are
// made, and when the scroller finds an edge of its content in view, a row of views moves from one
// end to the other and is bound to the next or previous records. Lists are finite or looped (the
// scroller's Looped), single lines or grids of several views a row (the content's layout group
// says which), and may be shown in reverse order.
//
// Rules:
// - The caller owns the record list and the factory; both must outlive the carousel. The list may
//   be changed in place, followed by ReplaceData, UpdateItem or UpdateCurrentItems.
// - Records are compared with their own ==.
// - Every view of the bound list is bound to a record; spare views wait hidden and unbound. Every
//   view is a child of the content, in the list's order (reversed when the list is).
// - Once built, swapping allocates nothing: views move between the lists node and all.
// - A start index outside a finite list is brought inside it; a looped list wraps it round and is
//   built from its start record both ways (at the start the records before it, at the end those
//   after it).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "gui/Carousel/CarouselHorizontalScroller.h"
#include "gui/Carousel/CarouselScroller.h"
#include "gui/ICarouselFactory.h"
#include "gui/ICarouselItem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace Quarvin::Gui::Carousel {

template <class TData> class Carousel {
public:
    using Item = std::shared_ptr<ICarouselItem<TData>>;
    using EnvironmentInitializer = std::function<void(ICarouselItem<TData>&)>;

    Carousel(CarouselScroller& scroller, ICarouselFactory<TData>& itemFactory,
             EnvironmentInitializer environmentInitializer, std::optional<Engine::Vector2> overrideSwapSize,
             int extraItemsCount);
    virtual ~Carousel() = default;
    Carousel(const Carousel&) = delete;
    Carousel& operator=(const Carousel&) = delete;

    // Raised at the end of every swap (not by a backward swap that finds no views).
    std::function<void()> swapUpdate;
    // Raised when a finite list cannot go past its last record.
    std::function<void()> swapEnd;

    // Binds the list and builds the views, scrolling to record `idx` when given and calling `cb`
    // once there. A null list is reported on the engine's error log ("Null argument: data").
    // Views of an earlier call stay: Clear first.
    void Init(std::vector<TData>* data, bool isReversed, std::function<void()> cb, std::optional<int> idx);
    // Builds views from record `initialIndx` (0 when none); with `specialInit` every new view goes to
    // the start and nothing scrolls.
    void InitItems(std::optional<int> initialIndx, std::function<void()> cb, bool specialInit);
    // The rectangle of the view that shows `data` after scrolling to it (rebuilding the views when
    // none shows it), or null when `data` is not in the list.
    Engine::RectTransform* ScrollTo(const TData& data, std::function<void()> cb);
    void ReplaceData(const TData& oldData, const TData& newData);
    void UpdateItem(const TData& itemData);
    void UpdateCurrentItems();
    // Removes the scroller's swap handlers, then the views.
    void Clear();
    // Gives the content's children back (pooled) or destroys them, and disposes the bound views.
    void ClearItems();
    void ResetScroller();
    std::optional<int> GetFirstIndex() const;

    // The scroller's swap handlers: the first row to the end, the last row to the start.
    std::optional<Engine::Vector2> SwapForward();
    virtual std::optional<Engine::Vector2> SwapBackward();

    bool ScrollVolumeFilled() const;
    // The length of the bound views' rows along the scroll axis, with the spacing between them.
    float CalcSize() const;
    static float GetSize(const Engine::RectTransform& rect, bool horizontal);
    // The record position of `idx` wrapped into the list (-1 is the last record).
    int GetIndex(int idx) const;

protected:
    bool _looped() const { return _scroller.Looped(); }
    int Count() const { return _data ? static_cast<int>(_data->size()) : 0; }
    // The position of the view's record in the list, or -1.
    int IndexOf(const ICarouselItem<TData>& view) const;
    const Item* ViewShowing(const TData& record) const;
    // The override, else the view's rectangle size.
    Engine::Vector2 RowSize(const ICarouselItem<TData>& view) const;
    void ToFront(ICarouselItem<TData>& view) const;
    void ToBack(ICarouselItem<TData>& view) const;
    // Takes `_rowMultiplier` views for a backward swap: spares first, then from the end.
    std::list<Item> TakeFromEnd();
    // Moves the view at `at` in `from` onto the spares, hidden.
    void Park(std::list<Item>& from, typename std::list<Item>::iterator at);
    // One view of the build: a spare, or bound to `record` and placed at the start or the end.
    void BuildView(bool spare, const TData* record, bool atStart);
    static void Raise(const std::function<void()>& event) {
        if (event) event();
    }

    CarouselScroller& _scroller;
    ICarouselFactory<TData>& _itemFactory;
    const EnvironmentInitializer _environmentInitializer;
    std::vector<TData>* _data = nullptr;
    std::list<Item> _items;
    std::list<Item> _extraItems; // a stack: the top at the back
    float _containerSize = 0;
    float _spacing = 0;
    int _rowMultiplier = 1;
    const bool _isHorizontal;
    bool _reverseItems = false;
    std::optional<Engine::Vector2> _overrideSwapSize;
    int _extraItemsCount = 0;

private:
    void ReadLayout();
};

// ---------------------------------------------------------------- implementation

template <class TData>
Carousel<TData>::Carousel(CarouselScroller& scroller, ICarouselFactory<TData>& itemFactory,
                          EnvironmentInitializer environmentInitializer,
                          std::optional<Engine::Vector2> overrideSwapSize, int extraItemsCount)
    : _scroller(scroller), _itemFactory(itemFactory),
      _environmentInitializer(std::move(environmentInitializer)),
      _isHorizontal(dynamic_cast<CarouselHorizontalScroller*>(&scroller) != nullptr),
      _overrideSwapSize(overrideSwapSize), _extraItemsCount(extraItemsCount) {
    _containerSize = GetSize(_scroller.ViewRect(), _isHorizontal);
    ReadLayout();
}

template <class TData> void Carousel<TData>::ReadLayout() {
    const Engine::RectTransform* content = _scroller.Content();
    if (!content) return;
    if (auto* line = content->gameObject().template GetComponent<Engine::HorizontalOrVerticalLayoutGroup>()) {
        _spacing = line->spacing();
        return;
    }
    auto* grid = content->gameObject().template GetComponent<Engine::GridLayoutGroup>();
    if (!grid) return;
    const int along = _isHorizontal ? 0 : 1, across = 1 - along;
    _spacing = grid->spacing()[along];
    using Constraint = Engine::GridLayoutGroup::Constraint;
    if (grid->constraint() != Constraint::Flexible) {
        _rowMultiplier = grid->constraintCount();
        return;
    }
    // As many views a row as the grid places: those that fit, an exact fit included.
    const float space = _scroller.ViewRect().rect().size()[across];
    const float cell = grid->cellSize()[across], gap = grid->spacing()[across];
    _rowMultiplier =
        cell + gap > 0 ? std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap)))) : 1;
}

template <class TData>
void Carousel<TData>::Init(std::vector<TData>* data, bool isReversed, std::function<void()> cb,
                           std::optional<int> idx) {
    _reverseItems = isReversed;
    CarouselScroller::SwapHandler forward = [this] { return SwapForward(); };
    CarouselScroller::SwapHandler backward = [this] { return SwapBackward(); };
    if (isReversed) std::swap(forward, backward);
    _scroller.SetSwapHandlers(std::move(forward), std::move(backward));
    if (!data) {
        Engine::Debug::LogError("Null argument: data");
        return;
    }
    _data = data;
    if (!_data->empty()) InitItems(idx, std::move(cb), false);
}

template <class TData> int Carousel<TData>::GetIndex(int idx) const {
    const int count = Count();
    if (idx == 0 || count == 0) return 0;
    const int r = idx % count;
    return idx > 0 ? r : (count + r) % count;
}

template <class TData> float Carousel<TData>::GetSize(const Engine::RectTransform& rect, bool horizontal) {
    return horizontal ? rect.rect().width : rect.rect().height;
}

template <class TData> float Carousel<TData>::CalcSize() const {
    float size = 0;
    int position = 0;
    for (const Item& view : _items)
        if (position++ % _rowMultiplier == 0) size += GetSize(view->Rect(), _isHorizontal);
    const int rows = (static_cast<int>(_items.size()) + _rowMultiplier - 1) / _rowMultiplier;
    if (rows >= 2) size += _spacing * static_cast<float>(rows - 1);
    return size;
}

template <class TData> bool Carousel<TData>::ScrollVolumeFilled() const {
    if (CalcSize() < _containerSize) return false;
    return _rowMultiplier < 2 || static_cast<int>(_items.size()) % _rowMultiplier == 0;
}

template <class TData>
void Carousel<TData>::InitItems(std::optional<int> initialIndx, std::function<void()> cb, bool specialInit) {
    const int count = Count();
    if (count == 0) return;
    if (initialIndx)
        initialIndx = _looped() ? GetIndex(*initialIndx) : std::clamp(*initialIndx, 0, count - 1);
    const int start = initialIndx.value_or(0);
    int idx = start, extra = 0;
    bool wrapped = false, front = true;
    for (;;) {
        const bool filled = ScrollVolumeFilled();
        const bool counts = filled ? !(_looped() && front && extra == 0) : extra >= 1;
        if (counts) {
            if (extra >= _rowMultiplier * _extraItemsCount) break;
            ++extra;
        }
        if (!_looped() && idx >= count) {
            if (extra == 0 && static_cast<int>(_items.size()) < idx) {
                idx = start - 1;
                wrapped = true;
            } else {
                if (extra == 0) break;
                BuildView(true, nullptr, false);
                continue;
            }
        }
        if (!_looped() && idx < 0) break; // wrapped past the first record
        // A looped list grows both ways from its start record: forward at the end, backward at the start.
        const int k = _looped() && front ? 2 * start - idx : idx;
        BuildView(false, &(*_data)[static_cast<std::size_t>(GetIndex(k))],
                  (_looped() && front) || wrapped || specialInit);
        if (static_cast<int>(_items.size()) >= count) break;
        if (wrapped)
            --idx;
        else if (!_looped() || front)
            ++idx;
        front = !front;
    }
    if (!initialIndx || specialInit) return;
    if (const Item* view = ViewShowing((*_data)[static_cast<std::size_t>(*initialIndx)]))
        _scroller.ScrollTo((*view)->Rect(), std::move(cb));
}

template <class TData> void Carousel<TData>::BuildView(bool spare, const TData* record, bool atStart) {
    Item view = _itemFactory.Create(*_scroller.Content());
    if (_environmentInitializer) _environmentInitializer(*view);
    if (spare) {
        std::list<Item> made{view};
        return Park(made, made.begin());
    }
    view->Init(*record);
    if (atStart) {
        _items.push_front(view);
        ToFront(*view);
    } else {
        _items.push_back(view);
        ToBack(*view);
    }
}

template <class TData>
void Carousel<TData>::Park(std::list<Item>& from, typename std::list<Item>::iterator at) {
    (*at)->Rect().gameObject().SetActive(false);
    _extraItems.splice(_extraItems.end(), from, at);
}

template <class TData> void Carousel<TData>::ToFront(ICarouselItem<TData>& view) const {
    if (_reverseItems)
        view.Rect().SetAsLastSibling();
    else
        view.Rect().SetAsFirstSibling();
}

template <class TData> void Carousel<TData>::ToBack(ICarouselItem<TData>& view) const {
    if (_reverseItems)
        view.Rect().SetAsFirstSibling();
    else
        view.Rect().SetAsLastSibling();
}

template <class TData> int Carousel<TData>::IndexOf(const ICarouselItem<TData>& view) const {
    if (!_data) return -1;
    const auto it = std::find(_data->begin(), _data->end(), view.Data());
    return it == _data->end() ? -1 : static_cast<int>(it - _data->begin());
}

template <class TData>
const typename Carousel<TData>::Item* Carousel<TData>::ViewShowing(const TData& record) const {
    for (const Item& view : _items)
        if (view->Data() == record) return &view;
    return nullptr;
}

template <class TData> Engine::Vector2 Carousel<TData>::RowSize(const ICarouselItem<TData>& view) const {
    return _overrideSwapSize ? *_overrideSwapSize : view.Rect().rect().size();
}

template <class TData> std::optional<Engine::Vector2> Carousel<TData>::SwapForward() {
    if (_items.empty() || Count() == 0) return std::nullopt;
    int i = IndexOf(*_items.back());
    if (!_looped() && i >= Count() - 1) {
        Raise(swapUpdate);
        Raise(swapEnd);
        return std::nullopt;
    }
    const Engine::Vector2 row = RowSize(*_items.front());
    std::list<Item> taken;
    for (int n = 0; n < _rowMultiplier && !_items.empty(); ++n) {
        taken.splice(taken.end(), _items, _items.begin());
        taken.back()->Clear();
    }
    while (!taken.empty()) {
        const Item view = taken.front();
        ToBack(*view);
        const bool bound = _looped() || i < Count() - 1;
        ++i;
        if (!bound) {
            Park(taken, taken.begin());
            continue;
        }
        _items.splice(_items.end(), taken, taken.begin());
        view->Init((*_data)[static_cast<std::size_t>(GetIndex(i))]);
    }
    Raise(swapUpdate);
    return row + Engine::Vector2(_spacing);
}

template <class TData> std::list<typename Carousel<TData>::Item> Carousel<TData>::TakeFromEnd() {
    std::list<Item> taken;
    for (int n = 0; n < _rowMultiplier; ++n) {
        if (!_extraItems.empty()) {
            taken.splice(taken.end(), _extraItems, std::prev(_extraItems.end()));
        } else if (!_items.empty()) {
            taken.splice(taken.end(), _items, std::prev(_items.end()));
            taken.back()->Clear();
        }
    }
    return taken;
}

template <class TData> std::optional<Engine::Vector2> Carousel<TData>::SwapBackward() {
    if (_items.empty() || Count() == 0) return std::nullopt;
    const int b = IndexOf(*_items.front());
    if (!_looped() && b <= 0) {
        Raise(swapUpdate);
        return std::nullopt;
    }
    std::list<Item> taken = TakeFromEnd();
    Engine::Vector2 row = RowSize(*taken.front());
    int n = b;
    bool first = true;
    while (!taken.empty()) {
        const Item view = taken.front();
        ToFront(*view);
        if (n <= 0 && !_looped()) {
            // No record is left before the first: the view waits with the spares.
            Park(taken, taken.begin());
            --n;
            continue;
        }
        view->Rect().gameObject().SetActive(true);
        _items.splice(_items.begin(), taken, taken.begin());
        --n;
        view->Init((*_data)[static_cast<std::size_t>(GetIndex(n))]);
        if (std::exchange(first, false)) row = RowSize(*view);
    }
    Raise(swapUpdate);
    return row + Engine::Vector2(_spacing);
}

template <class TData>
Engine::RectTransform* Carousel<TData>::ScrollTo(const TData& data, std::function<void()> cb) {
    if (const Item* view = ViewShowing(data)) {
        _scroller.ScrollTo((*view)->Rect(), std::move(cb));
        return &(*view)->Rect();
    }
    if (!_data) return nullptr;
    const auto it = std::find(_data->begin(), _data->end(), data);
    if (it == _data->end()) return nullptr;
    const int idx = static_cast<int>(it - _data->begin());
    ClearItems();
    InitItems(idx, std::move(cb), false);
    const Item* view = ViewShowing((*_data)[static_cast<std::size_t>(idx)]);
    return view ? &(*view)->Rect() : nullptr;
}

template <class TData> void Carousel<TData>::ReplaceData(const TData& oldData, const TData& newData) {
    if (!_data) return;
    const TData old = oldData; // the caller may pass the list's own record
    const auto it = std::find(_data->begin(), _data->end(), old);
    if (it == _data->end()) return;
    *it = newData;
    for (const Item& view : _items)
        if (view->Data() == old) return view->Init(newData);
}

template <class TData> void Carousel<TData>::UpdateItem(const TData& itemData) {
    for (const Item& view : _items)
        if (view->Data() == itemData) {
            view->Clear();
            return view->Init(itemData);
        }
}

template <class TData> void Carousel<TData>::UpdateCurrentItems() {
    for (const Item& view : _items) {
        const TData record = view->Data();
        view->Clear();
        view->Init(record);
    }
}

template <class TData> void Carousel<TData>::ClearItems() {
    _scroller.Clear();
    for (const Item& view : _items)
        view->Dispose();
    _items.clear();
    _extraItems.clear();
}

template <class TData> void Carousel<TData>::Clear() {
    _scroller.SetSwapHandlers(nullptr, nullptr);
    ClearItems();
}

template <class TData> void Carousel<TData>::ResetScroller() {
    _scroller.StopMovement();
    if (Engine::RectTransform* content = _scroller.Content()) content->anchoredPosition(Engine::Vector2(0));
}

template <class TData> std::optional<int> Carousel<TData>::GetFirstIndex() const {
    if (!_data || _items.empty()) return std::nullopt;
    const int index = IndexOf(*_items.front());
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

} // namespace Quarvin::Gui::Carousel
