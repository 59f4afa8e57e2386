#pragma once
// Random values of an enumeration (see EnumValues for how an enumeration takes part).
#include "framework/common/EnumValues.h"
#include "framework/common/IEnumerableExtension.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Selvane::Common::Extensions {

class EnumExtension {
public:
    // The number of names of E.
    template <class E> static int EntriesCount() { return static_cast<int>(EnumValues<E>::Values.size()); }
    // A value of E drawn uniformly.
    template <class E> static E RandomFrom() {
        return IEnumerableExtension::GetRandomElement(EnumValues<E>::Values);
    }
    // A value of E other than excludeValue, drawn uniformly; none left is logged and throws
    // std::out_of_range.
    template <class E> static E RandomFromWithExclude(E excludeValue) {
        std::vector<E> values;
        std::ranges::copy_if(EnumValues<E>::Values, std::back_inserter(values),
                             [&](E value) { return value != excludeValue; });
        return IEnumerableExtension::GetRandomElement(values);
    }
};

} // namespace Selvane::Common::Extensions
