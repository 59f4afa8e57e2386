/*
 * Turns MData's two price counters and cell list into one JSON text in PlayerPrefs and back.
 * Saving builds the text by hand in a fixed key order, while loading parses it with nlohmann::json
 * and checks every number before it becomes an int. Parse takes the counters and the cells out
 * separately, so one bad value costs no more than itself, and LoadGridData falls back to
 * SetStartCell when no record comes out. Both directions go through the references set in
 * ManagerInitialization, so that has to finish first.
 */
#include "game/grid/MSaveLoad.h"

#include "app/AppManagers/MConfig.h"
#include "app/AppManagers/MData.h"
#include "app/AppManagers/MRateUs.h"
#include "app/AppManagers/MWorld.h"
#include "app/Configs/CoreConfig.h"
#include "app/Configs/EconomyConfig.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "framework/common/MPool.h"
#include "framework/common/Managers.h"
#include "framework/studio/U.h"
#include "gui/MGui.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <optional>

ENGINE_REGISTER(Quarvin::Ostrand::AppManagers::MSaveLoad);

namespace Quarvin::Ostrand::AppManagers {

namespace {

using DataContainers::CellData;
using DataContainers::ETankType;
using DataContainers::GridData;
using Selvane::Common::ManagersCore::Managers;

constexpr const char* GridKey = "gridData";

void AppendInt(std::string& text, int value) {
    // The longest 32-bit int, -2147483648, takes 11 characters, so to_chars has room for any value
    // and its error code need not be looked at.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

std::string GridText(int otPriceId, int aoePriceId, const std::vector<CellData>& cells) {
    std::string text;
    // An estimate that saves regrowing the string: the fixed text takes 42 characters and each
    // cell 23 with its comma, which leaves 6 for the counters' digits and 5 for each cell's.
    // Longer numbers merely make the string grow.
    text.reserve(48 + cells.size() * 28);
    text += "{\"otPriceId\":";
    AppendInt(text, otPriceId);
    text += ",\"aoePriceId\":";
    AppendInt(text, aoePriceId);
    text += ",\"cellData\":[";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += ',';
        text += "{\"id\":";
        AppendInt(text, cells[i].id);
        text += ",\"lvl\":";
        AppendInt(text, cells[i].lvl);
        text += ",\"type\":";
        AppendInt(text, static_cast<int>(cells[i].type));
        text += '}';
    }
    text += "]}";
    return text;
}

// A whole number that fits an int; none for any other value.
std::optional<int> WholeNumber(const nlohmann::json& value) {
    // The test goes by how the number was written: 3 passes, while 3.0, "3" and true do not.
    if (!value.is_number_integer()) return std::nullopt;
    // The parser keeps numbers without a minus sign as unsigned, so they are compared as unsigned
    // first. Read as int64, 18446744073709551615 would turn into -1 and pass the range check
    // below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

// A price counter: how many tanks were bought, so never below 0.
int Counter(const nlohmann::json& root, const char* key) {
    const auto it = root.find(key);
    // A missing counter is normal and reads 0 without a warning; the warning below is for a value
    // that is present but unusable.
    if (it == root.end()) return 0;
    const std::optional<int> number = WholeNumber(*it);
    if (number && *number >= 0) return *number;
    Engine::Debug::LogWarning(Engine::Format(
        "[MSaveLoad] the saved \"{0}\" is {1}, not a count of tanks bought; it reads 0", key, it->dump()));
    return 0;
}

// A cell entry whose keys are whole numbers; a missing key keeps its zero value.
std::optional<CellData> Cell(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    CellData cell;
    // Each name is paired with the address of its field in the local cell. A bad value returns
    // before the half-filled cell can leave the method.
    for (const auto& [key, field] : {std::pair{"id", &cell.id}, std::pair{"lvl", &cell.lvl}}) {
        const auto it = entry.find(key);
        if (it == entry.end()) continue;
        const std::optional<int> number = WholeNumber(*it);
        if (!number) return std::nullopt;
        *field = *number;
    }
    if (const auto it = entry.find("type"); it != entry.end()) {
        const std::optional<int> number = WholeNumber(*it);
        if (!number) return std::nullopt;
        // The number is not compared with the known kinds here, so 7 would pass through as a kind;
        // SGrid::DropUnplaceableEntries sorts such entries out before placing.
        cell.type = static_cast<ETankType>(*number);
    }
    return cell;
}

std::vector<CellData> Cells(const nlohmann::json& root) {
    std::vector<CellData> cells;
    const auto it = root.find("cellData");
    if (it == root.end()) return cells;
    if (!it->is_array()) {
        Engine::Debug::LogWarning("[MSaveLoad] the saved \"cellData\" is " + it->dump() +
                                  ", not a list of cells; no saved cell is placed");
        return cells;
    }
    // The saved order is kept and repeated ids pass through, since the grid decides later which
    // entry for a cell counts.
    for (const nlohmann::json& entry : *it) {
        if (std::optional<CellData> cell = Cell(entry)) {
            cells.push_back(*cell);
            continue;
        }
        Engine::Debug::LogWarning(
            "[MSaveLoad] the saved cell " + entry.dump() +
            " is not an object of whole numbers \"id\", \"lvl\" and \"type\"; it is dropped");
    }
    return cells;
}

// The record of a stored text; none for the empty text and for a text that is not a JSON object.
std::optional<GridData> Parse(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // The last argument turns exceptions off: a broken text comes back as a discarded value,
    // tested next. Valid JSON of another shape, such as [1,2], is refused by the same test.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Debug::LogWarning("[MSaveLoad] the saved grid is not a JSON object; the grid starts from the "
                                  "start cell. The damaged text: " +
                                  text);
        return std::nullopt;
    }
    GridData data;
    data.otPriceId = Counter(root, "otPriceId");
    data.aoePriceId = Counter(root, "aoePriceId");
    data.cellData = Cells(root);
    return data;
}

} // namespace

Engine::Task<> MSaveLoad::ManagerInitialization() {
    _mWorld = co_await Managers::ResolveAsync<MWorld>();
    _data = co_await Managers::ResolveAsync<MData>();
    _rateUs = co_await Managers::ResolveAsync<MRateUs>();
    _gui = co_await Managers::ResolveAsync<Quarvin::Gui::MGui>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _pool = co_await Managers::ResolveAsync<Selvane::Common::Modules::Pool::MPool>();
    _economy = _config ? _config->Economy() : nullptr;
}

void MSaveLoad::LoadGridData() {
    const std::string text = Engine::PlayerPrefs::GetString(GridKey);
    Engine::Debug::Log("<color=#" + U::C::gray + "> [LoadGridData] " + text + " </color>");
    std::optional<GridData> data = Parse(text);
    // The start cell replaces an unreadable record, not an empty one: the text {} parses to both
    // counters 0 and no cells, and the grid then stays empty.
    if (!data) data = SetStartCell();
    _data->otPriceId.Value(data->otPriceId);
    _data->aoePriceId.Value(data->aoePriceId);
    _data->CellData = std::move(data->cellData);
}

// The whole text is rebuilt from MData on each call and replaces the stored one, so whatever the
// load dropped is gone from the store after the next save.
void MSaveLoad::SaveGridData() {
    Engine::PlayerPrefs::SetString(
        GridKey, GridText(_data->otPriceId.Value(), _data->aoePriceId.Value(), _data->CellData));
    Engine::Debug::Log("<color=#" + U::C::gray + "> [MSaveLoad] SAVE </color>");
}

DataContainers::GridData MSaveLoad::SetStartCell() {
    GridData data;
    data.cellData.push_back(_config->Core()->startCellData);
    return data;
}

} // namespace Quarvin::Ostrand::AppManagers
