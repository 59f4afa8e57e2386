// How eases are read from content files: by name ("OutBack") or by number.
#include "engine/assets/Enums.h"
#include "engine/tween/Ease.h"

#include <utility>

namespace Engine {

namespace {

template <std::size_t... I> bool NameEases(std::index_sequence<I...>) {
    Enums::Register<Ease>({{Eases::Name(static_cast<Ease>(I)), static_cast<Ease>(I)}...});
    return true;
}

const bool easeNames = NameEases(std::make_index_sequence<EaseCount>());

} // namespace

} // namespace Engine
