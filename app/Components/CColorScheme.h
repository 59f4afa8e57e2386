#pragma once
// A colour-scheme target: an info that joins the registry under CColorScheme with the ID its
// scheme entries name. The plain class joins but is never recoloured; its three subclasses name
// what they recolour.
#include "framework/common/BaseInfo.h"

#include <string>

namespace Quarvin::Ostrand::Components {

class CColorScheme : public Selvane::Common::InfoSystems::BaseInfo<CColorScheme> {
    ENGINE_TYPE(CColorScheme, Selvane::Common::InfoSystems::BaseInfo<CColorScheme>)
public:
    CColorScheme() = default;
    static void Describe(Engine::TypeBuilder<CColorScheme>& type) { type.Field("_id", &CColorScheme::_id); }

    const std::string& ID() const { return _id; }

private:
    std::string _id;
};

} // namespace Quarvin::Ostrand::Components
