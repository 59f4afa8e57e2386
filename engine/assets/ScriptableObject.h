#pragma once
// A data asset made in the editor: a config (tuning values, tables, template lists) read from a
// JSON file through its field table, loaded once by path and shared by everything that refers to
// it. A subclass declares its fields in Describe like any engine class and needs a public default
// constructor; a file names its class:
//     {"class": "Quarvin.Ostrand.Configs.CoreConfig", "stopDistance": 5, "startCellData": {"lvl": 1}}
#include "engine/core/Object.h"

namespace Engine {

class ScriptableObject : public Object {
    ENGINE_TYPE(ScriptableObject, Object)
protected:
    ScriptableObject() = default;
};

} // namespace Engine
