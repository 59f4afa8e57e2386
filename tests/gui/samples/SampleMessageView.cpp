/*
 * Keeps a copy of each message and writes it to the Text found under the bubble, if there is one.
 */
#include "SampleMessageView.h"

#include "engine/core/GameObject.h"

namespace Quarvin::Gui::Samples {

SampleMessageView::SampleMessageView(Engine::RectTransform& bubble)
    : _bubble(&bubble), _label(bubble.gameObject().GetComponentInChildren<Engine::Text>()) {}

void SampleMessageView::Init(const std::string& data) {
    _message = data;
    if (_label) _label->text(data);
}

} // namespace Quarvin::Gui::Samples
