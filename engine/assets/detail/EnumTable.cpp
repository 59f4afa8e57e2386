/*
 * Keeps one process-wide table of enum names by type, which Add fills and Find reads, with linear
 * lookups in both directions.
 */
#include "engine/assets/detail/EnumTable.h"

#include "engine/core/TypeName.h"

#include <unordered_map>

namespace Engine::Enums::Detail {
namespace {
std::unordered_map<std::type_index, EnumInfo>& Table() {
    // Built on first use, so static initialisers of other .cpp files can register enums whatever
    // order they run in.
    static std::unordered_map<std::type_index, EnumInfo> table;
    return table;
}
} // namespace

const std::string* EnumInfo::NameOf(std::int64_t value) const {
    // When two names share a value, the one registered first wins.
    for (const auto& [name, v] : values)
        if (v == value) return &name;
    return nullptr;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& [n, v] : values)
        if (n == name) return v;
    return std::nullopt;
}

std::string EnumInfo::NameList() const {
    std::string list;
    for (const auto& [name, value] : values)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

void Add(std::type_index type, EnumInfo info) {
    Table()[type] = std::move(info);
}

const EnumInfo* Find(std::type_index type) {
    auto it = Table().find(type);
    return it == Table().end() ? nullptr : &it->second;
}

} // namespace Engine::Enums::Detail
