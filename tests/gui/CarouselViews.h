/*
 * Binding a view writes its record's length into the rectangle and the layout element and its id
 * into the object's name, which is where the tests read the result. The factory owns the counts of
 * views made and disposed, and its views hold a pointer to the second one, so the factory must
 * outlive them.
 */
#pragma once
// Item views for the recycling-list tests: records with an id and a length, views that take their
// record's length along the axis (at once, as the list measures them) and note what happens to
// them, and a factory that makes them plainly or from the interface's pool.
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "gui/GuiPool/Pool.h"
#include "gui/ICarouselFactory.h"
#include "gui/ICarouselItem.h"

#include <memory>
#include <string>
#include <vector>

namespace GuiTests {

struct Record {
    int id = 0;
    float length = 100;
    // Only the id counts, so a record whose length has changed is still found, and two records
    // with one id cannot be told apart.
    bool operator==(const Record& other) const { return id == other.id; }
};

// Ids run from 0, so an id equals the record's index until a test changes the vector.
inline std::vector<Record> Records(int count, float length = 100) {
    std::vector<Record> out;
    for (int i = 0; i < count; ++i)
        out.push_back({i, length});
    return out;
}

class RecordView final : public Quarvin::Gui::ICarouselItem<Record> {
public:
    RecordView(Engine::RectTransform& rect, bool horizontal, int* disposed)
        : _rect(&rect), _horizontal(horizontal), _disposed(disposed) {
        // Ensure rather than add, since an object reused from a pool may already carry the
        // element.
        _element = rect.gameObject().EnsureComponent<Engine::LayoutElement>();
    }
    const Record& Data() const override { return _data; }
    // Stores the record only; size and name change in Init.
    void Data(const Record& value) override { _data = value; }
    Engine::RectTransform& Rect() const override { return *_rect; }
    void Init(const Record& data) override {
        _data = data;
        bound = true;
        Engine::Vector2 size = _rect->sizeDelta();
        // Index 0 is the width and 1 the height. The other axis keeps the value it had.
        size[_horizontal ? 0 : 1] = data.length;
        _rect->sizeDelta(size);
        if (_horizontal) {
            // Minimum and preferred size are set alike, so a layout group has no range in which to
            // shrink the view below its record's length.
            _element->preferredWidth(data.length);
            _element->minWidth(data.length);
        } else {
            _element->preferredHeight(data.length);
            _element->minHeight(data.length);
        }
        // The tests cut the id out after the space or after five characters, so the prefix must
        // keep this form.
        _rect->gameObject().Name("item " + std::to_string(data.id));
    }
    // The record itself stays in the view; only the mark and the name tell that it is unbound.
    void Clear() override {
        bound = false;
        _rect->gameObject().Name("unbound");
    }
    // Counts and does nothing else: the object is neither destroyed nor returned to a pool here.
    void Dispose() override { ++*_disposed; }

    bool bound = false;

private:
    Engine::Ref<Engine::RectTransform> _rect;
    Engine::Ref<Engine::LayoutElement> _element;
    bool _horizontal;
    Record _data;
    int* _disposed;
};

class RecordViews final : public Quarvin::Gui::ICarouselFactory<Record> {
public:
    explicit RecordViews(bool horizontal) : _horizontal(horizontal) {}
    // Views from now on come from this pool.
    void UsePool(Quarvin::Gui::GuiPool::Pool* pool) { _pool = pool; }
    std::shared_ptr<Quarvin::Gui::ICarouselItem<Record>> Create(Engine::RectTransform& parent) override {
        Engine::RectTransform* rect = nullptr;
        if (_pool) {
            rect = _pool->SpawnInParent<Engine::RectTransform>(parent);
        } else {
            rect = Engine::GameObject::Create("view", &parent.transform())
                       ->AddComponent<Engine::RectTransform>();
            rect->sizeDelta(Engine::Vector2(100));
        }
        // Counts pooled and plain views alike, so an unchanged number proves that a swap reused a
        // view.
        ++made;
        return std::make_shared<RecordView>(*rect, _horizontal, &disposed);
    }

    int made = 0;
    int disposed = 0;

private:
    bool _horizontal;
    Quarvin::Gui::GuiPool::Pool* _pool = nullptr;
};

} // namespace GuiTests
