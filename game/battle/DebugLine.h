#pragma once
// The battle's debug lines. They go to the engine's log only while its output is on, and are not
// even built otherwise: the lines of every shot and hit cost nothing in play, where the studio
// logger keeps the output off.
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <string_view>

namespace Quarvin::Pavrel {

class DebugLine {
public:
    DebugLine() = delete;
    template <class... Args> static void Write(std::string_view format, const Args&... args) {
        if (!Engine::Debug::LogEnabled()) return;
        Engine::Debug::Log(Engine::Format(format, args...));
    }
};

} // namespace Quarvin::Pavrel
