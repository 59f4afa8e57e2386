#pragma once
// A recycling list of a message history, newest first (index 0): new messages come in at the
// start, messages can be replaced in place, and a backward swap keeps the messages on screen
// still when the recycled views change height. Meant for a vertical (typically the chat) scroller.
// - InsertNewMessage: while the content is less than `_extraItemWidth` (400) units longer than
//   the view, the new message gets a view of its own at the start, if the start shows the
//   newest message (else it only joins the data); otherwise, unless the reader has scrolled back
//   into older messages, every view keeps its place in the list and so shows the message one
//   newer than before.
#include "engine/core/Exceptions.h"
#include "engine/ui/LayoutElement.h"
#include "gui/Carousel/Carousel.h"

#include <list>
#include <optional>
#include <vector>

namespace Quarvin::Gui {

template <class TData> class ChatCarousel : public Carousel::Carousel<TData> {
    using Base = Carousel::Carousel<TData>;

public:
    ChatCarousel(Carousel::CarouselScroller& scroller, ICarouselFactory<TData>& itemFactory,
                 typename Base::EnvironmentInitializer environmentInitializer,
                 std::optional<Engine::Vector2> overrideSwapSize, int extraItemsCount)
        : Base(scroller, itemFactory, std::move(environmentInitializer), overrideSwapSize, extraItemsCount) {}

    void InsertNewMessage(const TData& itemData);
    // Replaces the first message equal to `oldData`, and re-binds the view that shows it.
    void UpdateData(const TData& oldData, const TData& newData);
    // Another history; the views keep what they show.
    void UpdateDataHistory(std::vector<TData>* newData) { this->_data = newData; }
    // The record of the first view; there must be one.
    const TData& GetFirstVisibleElement() const;
    // Moves the first row to the end without shifting the content: the list visibly advances.
    void SkipItem() { this->SwapForward(); }
    // Moves the last row to the start, shifting the content by the change of the views' minimum
    // height so that the messages on screen stay where they are.
    std::optional<Engine::Vector2> SwapBackward() override;

private:
    static float MinHeight(const ICarouselItem<TData>& view);

    int _extraItemWidth = 400;
};

template <class TData> void ChatCarousel<TData>::InsertNewMessage(const TData& itemData) {
    if (!this->_data) return;
    std::vector<TData>& data = *this->_data;
    const float size = this->CalcSize();
    // Read before the insertion, so that a new message equal to the first view's cannot be taken for it.
    const int firstIndex = this->_items.empty() ? -1 : this->IndexOf(*this->_items.front());
    data.insert(data.begin(), itemData);
    if (size - static_cast<float>(_extraItemWidth) < this->_containerSize) {
        if (this->_items.empty() || firstIndex == 0) this->BuildView(false, &data.front(), true);
        return;
    }
    if (this->IndexOf(*this->_items.back()) > static_cast<int>(this->_items.size())) return;
    int u = std::max(firstIndex, 0);
    for (const typename Base::Item& view : this->_items)
        view->Init(data[static_cast<std::size_t>(u++)]);
}

template <class TData> void ChatCarousel<TData>::UpdateData(const TData& oldData, const TData& newData) {
    if (!this->_data) return;
    const TData old = oldData; // the caller may pass the list's own record
    const auto it = std::find(this->_data->begin(), this->_data->end(), old);
    if (it == this->_data->end()) return;
    *it = newData;
    if (const typename Base::Item* view = this->ViewShowing(old)) (*view)->Init(newData);
}

template <class TData> const TData& ChatCarousel<TData>::GetFirstVisibleElement() const {
    if (this->_items.empty()) throw Engine::InvalidOperationException("The chat list shows no message yet");
    return this->_items.front()->Data();
}

template <class TData> float ChatCarousel<TData>::MinHeight(const ICarouselItem<TData>& view) {
    const auto* element = view.Rect().gameObject().template GetComponent<Engine::LayoutElement>();
    return element ? element->minHeight() : 0.0f;
}

template <class TData> std::optional<Engine::Vector2> ChatCarousel<TData>::SwapBackward() {
    if (this->_items.empty() || this->Count() == 0) return std::nullopt;
    const int b = this->IndexOf(*this->_items.front());
    if (!this->_looped() && b <= 0) {
        Base::Raise(this->swapUpdate);
        return std::nullopt;
    }
    std::list<typename Base::Item> taken = this->TakeFromEnd();
    const Engine::Vector2 row = this->RowSize(*taken.front());
    const float h1 = MinHeight(*taken.back());
    float h2 = h1; // no view placed: nothing to make up for
    int n = b;
    while (!taken.empty()) {
        const typename Base::Item view = taken.front();
        this->ToFront(*view);
        if (n <= 0 && !this->_looped()) {
            this->Park(taken, taken.begin());
            --n;
            continue;
        }
        view->Rect().gameObject().SetActive(true);
        this->_items.splice(this->_items.begin(), taken, taken.begin());
        --n;
        view->Init((*this->_data)[static_cast<std::size_t>(this->GetIndex(n))]);
        h2 = MinHeight(*view);
    }
    Base::Raise(this->swapUpdate);
    Engine::RectTransform& content = *this->_scroller.Content();
    content.anchoredPosition(content.anchoredPosition() + Engine::Vector2(0, h1 - h2));
    return row + Engine::Vector2(this->_spacing);
}

} // namespace Quarvin::Gui
