#pragma once
// The tutorial's record on the game screen: its two finger hints and the step commands the tutorial
// raises and the screen answers. The commands and roundDisp exist from construction, before the
// record first registers; roundDisp is made once for the record's life and never again.
#include "engine/core/GameObject.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CTutorial final : public Tarnix::Core::EntityComponent<CTutorial> {
    ENGINE_TYPE(CTutorial, Tarnix::Core::EntityComponent<CTutorial>)
public:
    CTutorial() = default;
    static void Describe(Engine::TypeBuilder<CTutorial>& type);

    Engine::Ref<Engine::RectTransform> _mergeFinger;
    Engine::Ref<Engine::RectTransform> _buyFinger;
    Engine::Ref<Engine::GameObject> _fingersContainer; // while inactive the merge finger stays still
    bool _shown = false;
    Engine::Tween mergeFingerHint;
    // The game screen's rect transform, the space the merge finger moves in; found at creation.
    Engine::Ref<Engine::RectTransform> parent;
    Engine::ReactiveCommand<> ConditionCompleted;
    Engine::ReactiveCommand<> State1;
    Engine::ReactiveCommand<> State2;
    Engine::ReactiveCommand<> State3;
    Engine::ReactiveCommand<> State4;
    Engine::Tween buyFingerTween;
    Engine::CompositeDisposable roundDisp;
    Engine::Disposable meleeItemMovedDisp;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
