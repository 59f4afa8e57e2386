/*
 * Maps key codes to names and back through one table, generated from the same ENGINE_KEY_CODES
 * list as the enum, so that a name's index is its code. Both directions fall back to None.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>

namespace Engine {
namespace {
#define ENGINE_KEY_NAME(name) #name,
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> names{
    ENGINE_KEY_CODES(ENGINE_KEY_NAME)};
#undef ENGINE_KEY_NAME

// Compares byte by byte; the casts to unsigned char matter because std::tolower is undefined for
// negative values other than EOF.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
} // namespace

std::string_view KeyName(KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < names.size() ? names[i] : std::string_view("None");
}

KeyCode KeyFromName(std::string_view name) {
    for (std::size_t i = 1; i < names.size(); ++i)
        if (SameIgnoringCase(names[i], name)) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

} // namespace Engine
