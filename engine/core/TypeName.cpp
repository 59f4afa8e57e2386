/*
 * Turns C++ type names into dotted names and cuts out their last part. Both functions track angle
 * bracket depth, so template arguments are left untouched: A::B<C::D> becomes A.B<C::D>, whose
 * short name is B<C::D>.
 */
#include "engine/core/TypeName.h"

namespace Engine {
namespace Detail {

std::string DottedName(std::string_view cppName) {
    std::string out;
    out.reserve(cppName.size());
    int depth = 0;
    for (std::size_t i = 0; i < cppName.size(); ++i) {
        char c = cppName[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
            out += '.';
            // Skips the second colon of the pair.
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace Detail

std::string ShortTypeName(std::string_view fullName) {
    int depth = 0;
    std::size_t lastDot = std::string_view::npos;
    for (std::size_t i = 0; i < fullName.size(); ++i) {
        char c = fullName[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (c == '.' && depth == 0)
            lastDot = i;
    }
    // Without a dot outside brackets the whole name is returned.
    return std::string(lastDot == std::string_view::npos ? fullName : fullName.substr(lastDot + 1));
}

} // namespace Engine
