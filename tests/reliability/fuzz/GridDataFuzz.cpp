// The saved grid's reader on any text: it never crashes, reads only counts of 0 or more, and
// what it reads, saved in the grid's own format, reads back the same.
#include "FuzzEntry.h"

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "game/grid/MSaveLoad.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::LogEnabled(false); // every damaged text is warned about
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quarvin::Ostrand::AppManagers::MSaveLoad;
    using Reliability::Require;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto grid = MSaveLoad::ParseGridData(text);
    if (!grid) return 0;
    Require(grid->otPriceId >= 0 && grid->aoePriceId >= 0, "a price counter below 0 was read");
    const auto again = MSaveLoad::ParseGridData(Engine::Serialization::ToText(*grid));
    Require(again.has_value(), "the saved grid does not read back");
    Require(again->otPriceId == grid->otPriceId && again->aoePriceId == grid->aoePriceId &&
                again->cellData == grid->cellData,
            "the saved grid reads back other values");
    return 0;
}
