#include "engine/core/Screen.h"

namespace Engine::Screen {
namespace {
// The portrait phone screen that the game is laid out for, and a desktop monitor's density.
int screenWidth = 540;
int screenHeight = 960;
float screenDpi = 96.0f;
} // namespace

int width() {
    return screenWidth;
}
int height() {
    return screenHeight;
}
float dpi() {
    return screenDpi;
}

void SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) return;
    screenWidth = width;
    screenHeight = height;
}

void dpi(float value) {
    if (value > 0) screenDpi = value;
}

} // namespace Engine::Screen
