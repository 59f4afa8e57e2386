#pragma once
// Sizes its own rect transform to what its content asks for (a label's text, a group's
// children), per axis, during each layout pass.
#include "engine/core/Component.h"
#include "engine/ui/LayoutElement.h"

namespace Engine {

class ContentSizeFitter final : public Behaviour, public ILayoutSelfController {
    ENGINE_TYPE(ContentSizeFitter, Behaviour)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode horizontalFit() const { return _horizontal; }
    void horizontalFit(FitMode value) { _horizontal = value; }
    FitMode verticalFit() const { return _vertical; }
    void verticalFit(FitMode value) { _vertical = value; }

    void SetLayoutHorizontal() override { Fit(0, _horizontal); }
    void SetLayoutVertical() override { Fit(1, _vertical); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis, FitMode mode);

    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace Engine
