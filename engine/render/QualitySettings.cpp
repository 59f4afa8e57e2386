/*
 * Keeps the chosen quality level and the frame settings in one function-local static, which the
 * getters read and the setters overwrite. SetQualityLevel copies a level's values into that state,
 * so multisampling or shadows set by hand last only until the next valid selection. Nothing here
 * calls the renderer: it sees a change when it next reads the value.
 */
#include "engine/render/QualitySettings.h"

namespace Engine::QualitySettings {
namespace {
struct Settings {
    int level = 0;
    int antiAliasing = 0;
    bool shadows = true;
    int vSyncCount = 0;
    int targetFrameRate = 60;
};
Settings& S() {
    static Settings settings;
    return settings;
}
// Rounds down to a supported count: 7 gives 4, while 1 and negative numbers give 0.
int Samples(int samples) {
    return samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}
} // namespace

// Low drops the shadows, the two top levels smooth the edges.
const std::vector<Level>& levels() {
    static const std::vector<Level> all{
        {"Low", 0, false}, {"Medium", 0, true}, {"High", 2, true}, {"Ultra", 4, true}};
    return all;
}

const std::vector<std::string>& names() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out;
        for (const Level& level : levels())
            out.push_back(level.name);
        return out;
    }();
    return all;
}

int GetQualityLevel() {
    return S().level;
}
void SetQualityLevel(int index) {
    if (index < 0 || index >= static_cast<int>(levels().size())) return;
    const Level& level = levels()[static_cast<std::size_t>(index)];
    S().level = index;
    S().antiAliasing = Samples(level.antiAliasing);
    S().shadows = level.shadows;
}
int antiAliasing() {
    return S().antiAliasing;
}
void antiAliasing(int samples) {
    S().antiAliasing = Samples(samples);
}
bool shadows() {
    return S().shadows;
}
void shadows(bool value) {
    S().shadows = value;
}
int vSyncCount() {
    return S().vSyncCount;
}
void vSyncCount(int count) {
    // Larger counts are not kept: 2 is stored as 1.
    S().vSyncCount = count > 0 ? 1 : 0;
}
int targetFrameRate() {
    return S().targetFrameRate;
}
void targetFrameRate(int fps) {
    // Zero and negatives all become -1, so readers have one value to test for.
    S().targetFrameRate = fps > 0 ? fps : -1;
}

} // namespace Engine::QualitySettings
