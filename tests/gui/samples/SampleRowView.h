#pragma once
// A row of the sample's long list: "Record N" on a background that alternates with the record's
// parity.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gui/ICarouselItem.h"

namespace Quarvin::Gui::Samples {

class SampleRowView final : public ICarouselItem<int> {
public:
    static constexpr Engine::Color Even{0.10f, 0.46f, 0.82f, 1}, Odd{0.00f, 0.54f, 0.48f, 1};

    explicit SampleRowView(Engine::RectTransform& row);

    const int& Data() const override { return _record; }
    void Data(const int& value) override { _record = value; }
    Engine::RectTransform& Rect() const override { return *_row; }
    void Init(const int& data) override;
    void Clear() override {}
    void Dispose() override {}

private:
    Engine::Ref<Engine::RectTransform> _row;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Text> _label;
    int _record = -1;
};

} // namespace Quarvin::Gui::Samples
