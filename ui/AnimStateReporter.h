#pragma once
// Put on an animator state, it tells the first IAnimationStateReader on the animator's object or
// above that the state was entered. The engine's animator has no state behaviours, so the
// animator's owner calls OnStateEnter; without a reader the report is dropped with a warning.
#include "engine/anim/Animator.h"
#include "ui/IAnimationStateReader.h"

namespace Quarvin::Ostrand::_Scripts::_Animation {

class AnimStateReporter {
public:
    void OnStateEnter(Engine::Animator& animator);
    // Finds the reader once; it stays for the reporter's life (or until its object is destroyed).
    void FindReader(Engine::Animator& animator);

private:
    IAnimationStateReader* Reader() const;

    Engine::Ref<Engine::Component> _stateReader; // the component that implements the reader
};

} // namespace Quarvin::Ostrand::_Scripts::_Animation
