#pragma once
// The quality levels of the project ("Low", "Medium", "High", "Ultra") and the frame settings.
#include <string>
#include <vector>

namespace Engine::QualitySettings {

const std::vector<std::string>& names();
int GetQualityLevel();
// Out-of-range levels are refused (the level stays).
void SetQualityLevel(int index);
// Multisampling of the screen: 0 (off), 2, 4 or 8.
int antiAliasing();
void antiAliasing(int samples);
// Vertical sync: 0 off, 1 every frame.
int vSyncCount();
void vSyncCount(int count);
// Frames a second the windowed loop aims for (-1: as fast as it can).
int targetFrameRate();
void targetFrameRate(int fps);

} // namespace Engine::QualitySettings
