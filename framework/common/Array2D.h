#pragma once
// A rectangular two-dimensional array: GetLength(0) rows of GetLength(1) values each, read as
// array(x, y) with x the index in dimension 0. Indexing outside it throws std::out_of_range.
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Selvane::Common {

template <class T> class Array2D {
public:
    Array2D() = default;
    // length0 x length1 values, each a copy of `value`; negative lengths count as 0.
    Array2D(int length0, int length1, const T& value = T{})
        : _length0(length0 > 0 ? length0 : 0), _length1(length1 > 0 ? length1 : 0),
          _values(static_cast<std::size_t>(_length0) * static_cast<std::size_t>(_length1), value) {}

    // The number of indexes in dimension 0 or 1.
    int GetLength(int dimension) const {
        if (dimension == 0) return _length0;
        if (dimension == 1) return _length1;
        throw std::out_of_range("Index was outside the bounds of the array.");
    }
    T& operator()(int x, int y) { return _values[At(x, y)]; }
    const T& operator()(int x, int y) const { return _values[At(x, y)]; }

private:
    std::size_t At(int x, int y) const {
        if (x < 0 || x >= _length0 || y < 0 || y >= _length1)
            throw std::out_of_range("Index was outside the bounds of the array.");
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_length1) + static_cast<std::size_t>(y);
    }

    int _length0 = 0;
    int _length1 = 0;
    std::vector<T> _values;
};

} // namespace Selvane::Common
