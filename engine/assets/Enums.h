#pragma once
// Names of enum values, as content files write them ("OutBack", "LoopAll"). Registering an enum's
// names also registers its converter: fields read it by name or by number and write it by number,
// which keeps saved data stable when a value is renamed.
//     ENGINE_ENUM_NAMES(ETankType, {"ot", ETankType::ot}, {"aoe", ETankType::aoe}, {"none",
//     ETankType::none});
#include "engine/assets/Serialization.h"
#include "engine/assets/detail/EnumTable.h"
#include "engine/core/TypeName.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine::Enums {

// Names the values of E (a value may have several names; the first is the one written).
template <class E> void Register(std::initializer_list<std::pair<std::string_view, E>> names) {
    Detail::EnumInfo info{FullTypeName<E>(), {}};
    for (const auto& [name, value] : names)
        info.values.emplace_back(std::string(name), static_cast<std::int64_t>(value));
    Detail::Add(typeid(E), std::move(info));
    Serialization::Use<E>();
}

// The value's first name, or empty when it has none.
template <class E> std::string_view Name(E value) {
    const Detail::EnumInfo* info = Detail::Find(typeid(E));
    const std::string* name = info ? info->NameOf(static_cast<std::int64_t>(value)) : nullptr;
    return name ? std::string_view(*name) : std::string_view();
}

// The value with that name, or nothing.
template <class E> std::optional<E> Parse(std::string_view name) {
    const Detail::EnumInfo* info = Detail::Find(typeid(E));
    if (!info) return std::nullopt;
    if (auto value = info->ValueOf(name)) return static_cast<E>(*value);
    return std::nullopt;
}

} // namespace Engine::Enums

#define ENGINE_DETAIL_ENUM_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_ENUM_CONCAT(a, b) ENGINE_DETAIL_ENUM_CONCAT2(a, b)
// Registers an enum's names at load time, in one .cpp of its module.
#define ENGINE_ENUM_NAMES(Type, ...)                                                                         \
    static const bool ENGINE_DETAIL_ENUM_CONCAT(engineEnumNames_, __COUNTER__) =                             \
        (::Engine::Enums::Register<Type>({__VA_ARGS__}), true)
