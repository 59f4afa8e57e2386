#pragma once
// Class attribute of a system: its tags, by which systems are enabled, disabled and awaited together.
//     static void Describe(Engine::TypeBuilder<SHud>& type) { type.Attribute(SystemTags::Name,
//     SystemTags({"ui"})); }
#include <string>
#include <utility>
#include <vector>

namespace Tarnix::Core {

class SystemTags {
public:
    static constexpr const char* Name = "SystemTags";
    explicit SystemTags(std::vector<std::string> tags) : _tags(std::move(tags)) {}
    // As given, duplicates included.
    const std::vector<std::string>& Tags() const { return _tags; }

private:
    std::vector<std::string> _tags;
};

} // namespace Tarnix::Core
