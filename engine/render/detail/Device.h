#pragma once
// What the render system asks of a graphics device. This base is the null device: it keeps no
// GPU state, draws nothing and pretends targets exist, so logic that creates them carries on.
#include "engine/render/Fwd.h"
#include "engine/render/RenderSystem.h"

#include <cstdint>
#include <vector>

namespace Engine {

struct RenderSystem::Device {
    virtual ~Device() = default;
    virtual bool IsNull() const { return true; }
    // Start of a frame at the screen's size.
    virtual void BeginFrame() {}
    virtual void DrawCamera(Camera&, FrameStats&) {}
    // The interface source's overlays over the whole screen.
    virtual void DrawOverlays(FrameStats&) {}
    virtual void Blit(Texture*, RenderTexture*) {}
    // The finished frame, RGBA rows from the top; false when there is none to read.
    virtual bool ReadScreen(std::vector<std::uint8_t>&, int&, int&) { return false; }
    virtual void Present() {}
    virtual void Finish() {}
    virtual bool CreateTarget(RenderTexture&) { return true; }
    virtual void ReleaseTarget(RenderTexture&) {}
    virtual void WarmUp() { _warmedUp = true; }
    virtual bool WarmedUp() const { return _warmedUp; }

protected:
    bool _warmedUp = false;
};

} // namespace Engine
