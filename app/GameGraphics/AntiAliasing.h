#pragma once
// Multisampling of a quality entry, as the configuration names it (the game does not read it:
// the engine's quality level sets the multisampling).
namespace Quarvin::GameGraphics {

enum class AntiAliasing { None = 1, Multisampling2x = 2, Multisampling4x = 4, Multisampling8x = 8 };

} // namespace Quarvin::GameGraphics
