/*
 * Goes through the hook names the class itself declares and logs an error for those in the
 * prohibited list, in declaration order; the class is reported, not refused.
 */
#include "framework/ecs/ProhibitedHooks.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Tarnix::Utilities {

void ReportProhibitedHooks(const Engine::TypeInfo& type, std::span<const std::string_view> prohibited,
                           std::string_view format) {
    for (const std::string& hook : type.declaredHooks)
        if (std::find(prohibited.begin(), prohibited.end(), hook) != prohibited.end())
            Engine::Debug::LogError(Engine::Format(format, type.fullName, hook));
}

} // namespace Tarnix::Utilities
