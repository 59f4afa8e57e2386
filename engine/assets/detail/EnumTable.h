#pragma once
// The enum name table behind Enums: names and values of each registered enum, by type.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine::Enums::Detail {

struct EnumInfo {
    std::string typeName;
    std::vector<std::pair<std::string, std::int64_t>> values; // in registration order

    // The first name of `value`, or null.
    const std::string* NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;
    bool HasValue(std::int64_t value) const { return NameOf(value) != nullptr; }
    // "ot, aoe, none", for refusals.
    std::string NameList() const;
};

// Adds an enum's names, or replaces the ones it had.
void Add(std::type_index type, EnumInfo info);
// The enum's names, or null when none were registered.
const EnumInfo* Find(std::type_index type);

} // namespace Engine::Enums::Detail
