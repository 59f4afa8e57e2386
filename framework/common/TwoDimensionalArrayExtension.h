#pragma once
// Helpers over rectangular two-dimensional arrays, addressed by grid coordinates.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/common/Array2D.h"
#include "framework/common/Int2.h"

#include <stdexcept>

namespace Selvane::Common::Extensions {

class TwoDimensionalArrayExtension {
public:
    // source(coords.x, coords.y); std::out_of_range outside the array.
    template <class T> static T& Get(Array2D<T>& source, const Int2& coords) {
        return source(coords.x, coords.y);
    }
    template <class T> static const T& Get(const Array2D<T>& source, const Int2& coords) {
        return source(coords.x, coords.y);
    }
    // (length of dimension 0, length of dimension 1).
    template <class T> static Int2 GetSize(const Array2D<T>& source) {
        return {source.GetLength(0), source.GetLength(1)};
    }
    // A value at a uniform position, the index of dimension 0 drawn first. An array with an empty
    // dimension is logged and throws std::out_of_range.
    template <class T> static const T& GetRandomElement(const Array2D<T>& source) {
        if (source.GetLength(0) == 0 || source.GetLength(1) == 0) {
            Engine::Debug::LogError("Couldn't get random element. Source array is empty.");
            throw std::out_of_range("Index was outside the bounds of the array.");
        }
        const int x = Engine::Random::Range(0, source.GetLength(0));
        return source(x, Engine::Random::Range(0, source.GetLength(1)));
    }
};

} // namespace Selvane::Common::Extensions
