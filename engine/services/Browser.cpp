/*
 * Checks the text of a link and only then hands it to the installed opener; a refusal and a failed
 * SDL call are both logged and returned as false.
 */
#include "engine/services/Browser.h"

#include "engine/core/Log.h"
#include "engine/services/detail/ServiceSlot.h"

#include <SDL.h>

#include <algorithm>

namespace Engine {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Debug::LogError("Browser: could not open " + url + ": " + SDL_GetError());
    return false;
}

namespace Browser {

namespace {
ServiceDetail::Slot<UrlOpener, SdlUrlOpener>& Slot() {
    static ServiceDetail::Slot<UrlOpener, SdlUrlOpener> slot;
    return slot;
}

constexpr const char* Scheme = "https://";
} // namespace

UrlOpener& Opener() {
    return Slot().Get();
}

void Install(std::shared_ptr<UrlOpener> opener) {
    Slot().Install(std::move(opener));
}

bool IsSafeHttps(const std::string& url) {
    const std::string scheme = Scheme;
    if (url.compare(0, scheme.size(), scheme) != 0) return false;
    // Bytes from 0x80 up fail whether char is signed or not: as negative numbers they miss the
    // lower bound, as positive ones the upper.
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
    if (!printable) return false;
    const std::size_t hostEnd = url.find_first_of("/?#", scheme.size());
    const std::string host = url.substr(scheme.size(), hostEnd - scheme.size());
    // An '@' is refused only before the path, query or fragment; a leading ':' would be a port
    // without a host.
    return !host.empty() && host.find('@') == std::string::npos && host.front() != ':';
}

bool OpenHttps(const std::string& url) {
    if (!IsSafeHttps(url)) {
        Debug::LogError("Browser: refused to open a link that is not a plain https address: " + url);
        return false;
    }
    return Opener().Open(url);
}

} // namespace Browser

} // namespace Engine
