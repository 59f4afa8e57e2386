#pragma once
// Told when an animator enters a state that reports itself (AnimStateReporter). No class of this
// game implements it.

namespace Quarvin::Ostrand::_Scripts::_Animation {

class IAnimationStateReader {
public:
    virtual ~IAnimationStateReader() = default;
    virtual void NextState() = 0;
};

} // namespace Quarvin::Ostrand::_Scripts::_Animation
