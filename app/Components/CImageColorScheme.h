#pragma once
// A colour-scheme target whose interface image takes the scheme's colour for its ID.
#include "app/Components/CColorScheme.h"
#include "engine/ui/Image.h"

namespace Quarvin::Ostrand::Components {

class CImageColorScheme : public CColorScheme {
    ENGINE_TYPE(CImageColorScheme, CColorScheme)
public:
    CImageColorScheme() = default;
    static void Describe(Engine::TypeBuilder<CImageColorScheme>& type) {
        type.Field("_targetImage", &CImageColorScheme::_targetImage);
    }

    Engine::Image* TargetImage() const { return _targetImage.TryGet(); }

private:
    Engine::Ref<Engine::Image> _targetImage;
};

} // namespace Quarvin::Ostrand::Components
