// The saved grid's records.
#include "game/grid/CellData.h"

#include "engine/assets/Serialization.h"
#include "game/grid/GridData.h"

ENGINE_REGISTER(Quarvin::Ostrand::DataContainers::CellData);
ENGINE_REGISTER(Quarvin::Ostrand::DataContainers::GridData);
// GridData holds its cells as this list, so the list type needs its own serialization entry.
ENGINE_SERIALIZABLE(std::vector<Quarvin::Ostrand::DataContainers::CellData>);
