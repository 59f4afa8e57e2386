#pragma once
// Marks a field that the editor shows but does not let the designer change; no effect in play.
namespace Selvane::Common {

class ShowOnlyAttribute {
public:
    ShowOnlyAttribute() = default;
};

} // namespace Selvane::Common
