#pragma once
// Compile-time names of C++ types, in the dotted form the game logs ("Quarvin.Ostrand.MGame").
#include <string>
#include <string_view>

namespace Engine {
namespace Detail {
template <class T> constexpr std::string_view RawTypeName() {
    std::string_view f = __PRETTY_FUNCTION__;
    const std::string_view key = "T = ";
    auto start = f.find(key) + key.size();
    auto end = f.find_first_of(";]", start);
    return f.substr(start, end - start);
}
std::string DottedName(std::string_view cppName);
} // namespace Detail

// "Ns.Sub.Class" for Ns::Sub::Class; template arguments keep their C++ spelling.
template <class T> const std::string& FullTypeName() {
    static const std::string name = Detail::DottedName(Detail::RawTypeName<T>());
    return name;
}

// The text after the last dot of the full name, outside template arguments ("MGame").
std::string ShortTypeName(std::string_view fullName);

template <class T> const std::string& ShortTypeName() {
    static const std::string name = ShortTypeName(FullTypeName<T>());
    return name;
}

} // namespace Engine
