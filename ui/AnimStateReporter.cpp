/*
 * Passes an animator's state entry on to a reader found among the components of its object or its
 * ancestors. OnStateEnter triggers the search, which keeps the first match, then asks that reader
 * for its next state.
 */
#include "ui/AnimStateReporter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Quarvin::Ostrand::_Scripts::_Animation {

void AnimStateReporter::OnStateEnter(Engine::Animator& animator) {
    FindReader(animator);
    IAnimationStateReader* reader = Reader();
    if (!reader) {
        Engine::Debug::LogWarning("[AnimStateReporter] " + animator.gameObject().Name() +
                                  " has no animation state reader: the state is not reported");
        return;
    }
    reader->NextState();
}

void AnimStateReporter::FindReader(Engine::Animator& animator) {
    if (_stateReader) return;
    // The nearest object wins, and on one object the first match in the order of GetComponents.
    for (Engine::Transform* t = &animator.transform(); t; t = t->parent())
        for (Engine::Component* c : t->gameObject().GetComponents<Engine::Component>())
            if (dynamic_cast<IAnimationStateReader*>(c)) {
                _stateReader = c;
                return;
            }
}

IAnimationStateReader* AnimStateReporter::Reader() const {
    return dynamic_cast<IAnimationStateReader*>(_stateReader.TryGet());
}

} // namespace Quarvin::Ostrand::_Scripts::_Animation
