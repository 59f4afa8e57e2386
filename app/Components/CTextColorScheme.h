#pragma once
// A colour-scheme target whose interface text label takes the scheme's colour for its ID.
#include "app/Components/CColorScheme.h"
#include "engine/ui/Text.h"

namespace Quarvin::Ostrand::Components {

class CTextColorScheme : public CColorScheme {
    ENGINE_TYPE(CTextColorScheme, CColorScheme)
public:
    CTextColorScheme() = default;
    static void Describe(Engine::TypeBuilder<CTextColorScheme>& type) {
        type.Field("_targetText", &CTextColorScheme::_targetText);
    }

    Engine::Text* TargetText() const { return _targetText.TryGet(); }

private:
    Engine::Ref<Engine::Text> _targetText;
};

} // namespace Quarvin::Ostrand::Components
