/*
 * Builds the text shown when fmt rejects a format string.
 */
#include "engine/core/Format.h"

namespace Engine::Detail {

std::string FormatFailed(std::string_view fmt, const char* what) {
    return std::string(fmt) + " <format error: " + what + ">";
}

} // namespace Engine::Detail
