#pragma once
// A message bubble of the sample's chat: its text, at the bubble template's height.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gui/ICarouselItem.h"

#include <string>

namespace Quarvin::Gui::Samples {

class SampleMessageView final : public ICarouselItem<std::string> {
public:
    explicit SampleMessageView(Engine::RectTransform& bubble);

    const std::string& Data() const override { return _message; }
    void Data(const std::string& value) override { _message = value; }
    Engine::RectTransform& Rect() const override { return *_bubble; }
    void Init(const std::string& data) override;
    void Clear() override {}
    void Dispose() override {}

private:
    Engine::Ref<Engine::RectTransform> _bubble;
    Engine::Ref<Engine::Text> _label;
    std::string _message;
};

} // namespace Quarvin::Gui::Samples
