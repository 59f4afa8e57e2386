#pragma once
// The offline bonus's contract. A request carries the time of the last play (read from
// GetCurrentTime when the player left), the bonus per second and a callback, which hears the
// bonus (0 when nothing is earned) once, before Execute returns.
#include "engine/rx/ReactiveCommand.h"
#include "framework/common/Contract.h"

#include <functional>
#include <tuple>

namespace Selvane::Common::Modules::OfflineBonus {

class COfflineBonusX final : public Contract<COfflineBonusX> {
public:
    using Request = std::tuple<float, float, std::function<void(float)>>;
    using RequestDouble = std::tuple<float, double, std::function<void(double)>>;

    COfflineBonusX() = default;

    Engine::ReactiveCommand<Request> GenerateBonus;
    Engine::ReactiveCommand<RequestDouble> GenerateBonusDouble;

    // Whole seconds since the device started, sleep included (halves to the even second): a clock
    // the player cannot wind, which starts again from 0 when the device restarts.
    float GetCurrentTime() const;
};

} // namespace Selvane::Common::Modules::OfflineBonus
