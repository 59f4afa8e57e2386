#pragma once
// The quality levels of the project ("Low", "Medium", "High", "Ultra"), what each one does in the
// renderer, and the frame settings. Selecting a level sets the screen's multisampling and whether
// the sun casts shadows to that level's values; either can still be set on its own afterwards.
// Until a level is selected the index is 0, multisampling is off and shadows are on.
#include <string>
#include <vector>

namespace Engine::QualitySettings {

// What one level does: its screen multisampling (0 off, 2, 4 or 8) and whether shadows are drawn.
struct Level {
    std::string name;
    int antiAliasing = 0;
    bool shadows = true;
};

// ---- Levels, lowest first
const std::vector<Level>& levels();
const std::vector<std::string>& names();
int GetQualityLevel();
// Selects the level and applies its values; out-of-range levels are refused (nothing changes).
void SetQualityLevel(int index);

// ---- What the renderer reads
// Multisampling of the screen: 0 (off), 2, 4 or 8.
int antiAliasing();
void antiAliasing(int samples);
// Whether the sun's shadows are drawn.
bool shadows();
void shadows(bool value);
// Vertical sync: 0 off, 1 every frame.
int vSyncCount();
void vSyncCount(int count);
// Frames a second the windowed loop aims for (-1: as fast as it can).
int targetFrameRate();
void targetFrameRate(int fps);

} // namespace Engine::QualitySettings
