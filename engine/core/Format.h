#pragma once
// Positional "{0} {1}" formatting as the game writes its texts. Arguments print in the game's
// conventions: floats in their shortest round-trip form ("1.5", "2"), booleans as "True" /
// "False", objects with a ToString() method through it.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

namespace Detail {
template <class T> decltype(auto) FormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return std::string(value ? "True" : "False");
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else if constexpr (requires { value->ToString(); } && std::is_pointer_v<T>)
        return value ? value->ToString() : std::string();
    else
        return (value);
}
std::string FormatFailed(std::string_view fmt, const char* what);
} // namespace Detail

// Formats with "{0}" placeholders; a malformed format string yields the text of the error
// rather than throwing.
template <class... Args> std::string Format(std::string_view fmt, const Args&... args) {
    try {
        return fmt::vformat(fmt, fmt::make_format_args(Detail::FormatArg(args)...));
    } catch (const fmt::format_error& e) {
        return Detail::FormatFailed(fmt, e.what());
    }
}

} // namespace Engine
