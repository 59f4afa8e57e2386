#pragma once
// An item that takes part in a weighted random choice (WeightExtension).
namespace Selvane::Common::Extensions {

class IWeighted {
public:
    virtual ~IWeighted() = default;
    // How often the item is chosen relative to the others; 0 is never.
    virtual int Weight() const = 0;
};

} // namespace Selvane::Common::Extensions
