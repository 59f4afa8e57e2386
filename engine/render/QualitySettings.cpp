#include "engine/render/QualitySettings.h"

namespace Engine::QualitySettings {
namespace {
struct Settings {
    int level = 0;
    int antiAliasing = 0;
    int vSyncCount = 0;
    int targetFrameRate = 60;
};
Settings& S() {
    static Settings settings;
    return settings;
}
} // namespace

const std::vector<std::string>& names() {
    static const std::vector<std::string> levels{"Low", "Medium", "High", "Ultra"};
    return levels;
}

int GetQualityLevel() {
    return S().level;
}
void SetQualityLevel(int index) {
    if (index >= 0 && index < static_cast<int>(names().size())) S().level = index;
}
int antiAliasing() {
    return S().antiAliasing;
}
void antiAliasing(int samples) {
    S().antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}
int vSyncCount() {
    return S().vSyncCount;
}
void vSyncCount(int count) {
    S().vSyncCount = count > 0 ? 1 : 0;
}
int targetFrameRate() {
    return S().targetFrameRate;
}
void targetFrameRate(int fps) {
    S().targetFrameRate = fps > 0 ? fps : -1;
}

} // namespace Engine::QualitySettings
