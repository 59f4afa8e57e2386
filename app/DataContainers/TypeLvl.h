#pragma once
// A tank's kind and level, the key of a stats look-up. A fresh one is (ot, 0): set both.
#include "app/DataContainers/ETankType.h"
#include "engine/core/Types.h"

namespace Quarvin::Ostrand::DataContainers {

class TypeLvl {
    ENGINE_RECORD(TypeLvl)
public:
    static void Describe(Engine::TypeBuilder<TypeLvl>& type) {
        type.Field("type", &TypeLvl::type).Field("lvl", &TypeLvl::lvl);
    }

    TypeLvl() = default;

    ETankType type = ETankType::ot;
    int lvl = 0;
};

} // namespace Quarvin::Ostrand::DataContainers
