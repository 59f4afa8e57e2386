#pragma once
// Weighted random choice: an item is chosen with probability weight / total weight.
#include "engine/core/Random.h"
#include "framework/common/IWeighted.h"

#include <ranges>

namespace Selvane::Common::Extensions {

class WeightExtension {
public:
    // One of the items (pointers to IWeighted): r is drawn uniformly in [0, total) and the first
    // item that takes r below 0 when its weight is subtracted wins. With no positive total weight
    // there is nothing to choose and the result is null.
    template <std::ranges::range Items> static auto GetRandomWeight(const Items& itemsWithWeight) {
        using Item = std::ranges::range_value_t<Items>;
        int total = 0;
        for (const Item& item : itemsWithWeight)
            total += Weight(item);
        if (total <= 0) return Item{};
        int r = Engine::Random::Range(0, total);
        for (const Item& item : itemsWithWeight) {
            r -= Weight(item);
            if (r < 0) return item;
        }
        return Item{};
    }

private:
    template <class Item> static int Weight(const Item& item) {
        const IWeighted& weighted = *item;
        return weighted.Weight();
    }
};

} // namespace Selvane::Common::Extensions
