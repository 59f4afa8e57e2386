/*
 * Finds the row's image and text once, then repaints them for each record; either may be absent.
 */
#include "SampleRowView.h"

#include "engine/core/GameObject.h"

#include <string>

namespace Quarvin::Gui::Samples {

SampleRowView::SampleRowView(Engine::RectTransform& row)
    : _row(&row), _background(row.gameObject().GetComponent<Engine::Image>()),
      _label(row.gameObject().GetComponentInChildren<Engine::Text>()) {}

void SampleRowView::Init(const int& data) {
    _record = data;
    // Follows the record, not the row's place: record 7 is Odd in whichever row shows it.
    if (_background) _background->color(data % 2 == 0 ? Even : Odd);
    if (_label) _label->text("Record " + std::to_string(data));
}

} // namespace Quarvin::Gui::Samples
