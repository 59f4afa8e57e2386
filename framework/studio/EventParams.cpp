/*
 * Bounds-checks lookups for Next and ElementAt, which turn a null result into T's default.
 */
#include "framework/studio/EventParams.h"

#include "framework/studio/QuarvinLog.h"

namespace Quarvin::Utils {

const std::any* EventParams::ArgumentAt(std::uint32_t index) const {
    if (index < m_Args.size()) return &m_Args[index];
    QuarvinLog::LogErrorFormat("Index is {0} but args count is {1}", index, m_Args.size());
    return nullptr;
}

} // namespace Quarvin::Utils
