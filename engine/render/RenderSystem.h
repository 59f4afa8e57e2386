#pragma once
// The renderer of the running engine: a window with an OpenGL 3.3 core context through SDL2 (on
// a desktop, or on SDL's offscreen driver for headless runs), or a null device that draws
// nothing for logic-only tests. While it lives it draws every frame in the Render phase: each
// enabled camera in depth order, then the interface's overlays (see InterfacePass.h), then
// pending screen captures, then it shows the frame (headless: waits until it is drawn). The
// game names the window (WindowOptions::title).
#include "engine/core/Fwd.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/render/Fwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title;     // on the window's title bar
    bool headless = false; // no display: SDL's offscreen driver
    bool resizable = true;
};

struct FrameStats {
    int cameras = 0;
    int renderers = 0; // mesh renderers, particle systems and trails drawn after culling
    int drawCalls = 0; // the interface's and the effects' draws included
};

class RenderSystem {
public:
    // Opens the window and the GL context; null with `error` set (one line) when there is no
    // display, no OpenGL 3.3 or no window.
    static std::unique_ptr<RenderSystem> Open(const WindowOptions& options, std::string& error);
    // A device that draws nothing; cameras, conversions and materials all work.
    static std::unique_ptr<RenderSystem> OpenNull(int width = 540, int height = 960);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();
    bool IsNull() const;
    // Draws one frame now (the Render phase calls this).
    void RenderFrame();
    const FrameStats& LastFrame() const { return _stats; }
    // Waits for the GPU to finish the frame (for timing it).
    void Finish();

    struct Device;
    Device* device() const { return _device.get(); }

private:
    RenderSystem(std::unique_ptr<Device> device);
    void DrawCameras();
    void WriteCaptures();

    std::unique_ptr<Device> _device;
    Runtime* _runtime = nullptr;
    Listeners::Id _hook = 0;
    FrameStats _stats;
    std::vector<Ref<Camera>> _cameras; // the frame's snapshot
    static RenderSystem* _current;
};

} // namespace Engine
