/*
 * Numbers property names in the order they first appear, in one process-wide table: a map finds
 * the id of a name, a list the name of an id.
 */
#include "engine/render/Shader.h"

#include <unordered_map>
#include <vector>

namespace Engine::Shader {
namespace {
struct Table {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
Table& Get() {
    static Table table;
    return table;
}
} // namespace

int PropertyToID(const std::string& name) {
    Table& t = Get();
    // The next id is the count of names so far: the first name gets 0, the second 1. A known name
    // keeps its id, as try_emplace then changes nothing.
    auto [it, added] = t.ids.try_emplace(name, static_cast<int>(t.names.size()));
    if (added) t.names.push_back(name);
    return it->second;
}

const std::string& PropertyName(int id) {
    static const std::string none;
    const Table& t = Get();
    return id >= 0 && static_cast<std::size_t>(id) < t.names.size() ? t.names[static_cast<std::size_t>(id)]
                                                                    : none;
}

} // namespace Engine::Shader
