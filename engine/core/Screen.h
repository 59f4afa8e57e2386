#pragma once
// The size of the game's screen in pixels and its density. The window (or a headless run, or a
// test) sets them; everything that converts between pixels and the world reads them.
namespace Engine::Screen {

int width();
int height();
float dpi();
// A new size; non-positive sizes are refused (the old one stays).
void SetResolution(int width, int height);
void dpi(float value);

} // namespace Engine::Screen
