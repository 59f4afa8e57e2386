/*
 * Builds a store page address from two strings checked character by character, then passes it to
 * the browser. Open goes through Link, so an address that fails the checks is logged and not
 * opened.
 */
#include "engine/services/StorePage.h"

#include "engine/core/Log.h"
#include "engine/services/Browser.h"

#include <algorithm>
#include <cctype>

namespace Engine::StorePage {

namespace {
// "https://" and a host of letters, digits, dots and hyphens, with an optional ":port".
bool IsOrigin(const std::string& origin) {
    if (!Browser::IsSafeHttps(origin)) return false;
    const std::string authority = origin.substr(8);
    const std::size_t colon = authority.find(':');
    const std::string host = authority.substr(0, colon);
    const std::string port = colon == std::string::npos ? "1" : authority.substr(colon + 1);
    auto all = [](const std::string& text, auto&& allowed) {
        return !text.empty() && std::all_of(text.begin(), text.end(),
                                            [&](char c) { return allowed(static_cast<unsigned char>(c)); });
    };
    return all(host, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }) &&
           all(port, [](unsigned char c) { return std::isdigit(c) != 0; }) && port.size() <= 5;
}

// `partStart` is true while a part still needs its first letter: "a..b" fails at the second dot,
// "a." and "" fail at the end, and "app" fails for having one part.
bool IsPackageName(const std::string& name) {
    bool partStart = true;
    int parts = 1;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '.') {
            if (partStart) return false;
            partStart = true;
            ++parts;
            continue;
        }
        if (partStart ? !std::isalpha(u) : !(std::isalnum(u) || c == '_')) return false;
        partStart = false;
    }
    return !partStart && parts >= 2;
}
} // namespace

std::optional<std::string> Link(const std::string& storeOrigin, const std::string& packageName) {
    if (!IsOrigin(storeOrigin) || !IsPackageName(packageName)) return std::nullopt;
    // The checked characters need no escaping in a query.
    return storeOrigin + "/store/apps/details?id=" + packageName;
}

bool Open(const std::string& storeOrigin, const std::string& packageName) {
    const std::optional<std::string> link = Link(storeOrigin, packageName);
    if (!link) {
        Debug::LogError("StorePage: refused to open the store page of '" + packageName + "' at '" +
                        storeOrigin + "'");
        return false;
    }
    return Browser::OpenHttps(*link);
}

} // namespace Engine::StorePage
