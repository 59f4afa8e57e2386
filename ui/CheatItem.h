#pragma once
// An entry of the developers' cheat menu; it carries nothing in this game.

namespace Quarvin {

class CheatItem {};

} // namespace Quarvin
