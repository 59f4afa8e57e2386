#pragma once
// Class attribute of a system: an execution order, kept as order clamped to -50..50 plus 200.
// Nothing reads it.
#include <algorithm>

namespace Tarnix::Core {

class SystemExecutionOrder {
public:
    static constexpr const char* Name = "SystemExecutionOrder";
    explicit SystemExecutionOrder(int order) : _executionOrder(std::clamp(order, -50, 50) + 200) {}
    int ExecutionOrder() const { return _executionOrder; }

private:
    int _executionOrder;
};

} // namespace Tarnix::Core
