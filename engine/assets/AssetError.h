#pragma once
// Content that cannot be used: a file that does not parse, an unknown class or field, a value of
// the wrong type, a dangling reference. The message names the file, the JSON path and what was
// expected: "assets/Levels/Level_3.json: /objects/0/components/1/stopDistance: expected a number,
// got \"far\"".
#include <stdexcept>

namespace Engine {

class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
