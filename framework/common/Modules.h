#pragma once
// The application-wide contract container: modules register here, others await here
// (Modules::All.ResolveAsync<CQM>()). It lives for the whole run and is never replaced.
#include "framework/common/Container.h"

namespace Selvane::Common::Modules {

class Modules {
public:
    Modules() = delete;
    inline static Container All;
};

} // namespace Selvane::Common::Modules
