/*
 * Runs the drawing of each frame and owns the graphics device behind it. Open or OpenNull builds
 * the one instance, whose constructor hooks RenderFrame into the runtime's Render phase and whose
 * destructor takes it out again. A frame goes from cameras to overlays to captures to Present,
 * with the statistics gathered on the way. The path is the same for the null device, whose drawing
 * calls do nothing.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/detail/Captures.h"
#include "engine/render/detail/Device.h"
#include "engine/render/detail/GlDevice.h"

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace Engine {

RenderSystem* RenderSystem::_current = nullptr;

std::unique_ptr<RenderSystem> RenderSystem::Open(const WindowOptions& options, std::string& error) {
    // Checked before a device is opened, so a refused call leaves the running renderer untouched.
    if (_current) throw InvalidOperationException("Only one RenderSystem can run at a time");
    std::unique_ptr<Device> device = Detail::OpenGlDevice(options, error);
    if (!device) return nullptr;
    return std::unique_ptr<RenderSystem>(new RenderSystem(std::move(device)));
}

std::unique_ptr<RenderSystem> RenderSystem::OpenNull(int width, int height) {
    if (_current) throw InvalidOperationException("Only one RenderSystem can run at a time");
    // The null device has no window to take a size from, so the caller's size becomes the
    // screen's.
    Screen::SetResolution(width, height);
    return std::unique_ptr<RenderSystem>(new RenderSystem(std::make_unique<Device>()));
}

RenderSystem::RenderSystem(std::unique_ptr<Device> device) : _device(std::move(device)) {
    _runtime = &Runtime::Current();
    // The hook captures this, so it must not outlive the object; the destructor removes it by the
    // id kept here.
    _hook = _runtime->AddPhaseHook(FramePhase::Render, [this] { RenderFrame(); });
    _current = this;
}

RenderSystem::~RenderSystem() {
    // The runtime may have gone or been replaced since: the stored pointer is compared first and
    // used only if it is still the current one.
    if (_runtime == Runtime::TryCurrent()) _runtime->RemovePhaseHook(FramePhase::Render, _hook);
    // Cleared before the device goes, so a render texture released during the teardown finds no
    // renderer and does not call into a half-destroyed device.
    _current = nullptr;
    _device.reset();
}

RenderSystem* RenderSystem::Current() {
    return _current;
}
bool RenderSystem::IsNull() const {
    return _device->IsNull();
}
void RenderSystem::Finish() {
    _device->Finish();
}

void RenderSystem::RenderFrame() {
    _stats = {};
    _device->BeginFrame();
    DrawCameras();
    _device->DrawOverlays(_stats);
    // Comes after the overlays, so that captures include them.
    WriteCaptures();
    _device->Present();
}

void RenderSystem::DrawCameras() {
    // Cameras may be switched on and off by a pre-render callback: walk a snapshot, kept from
    // frame to frame. An insertion sort (there are few cameras) keeps equal depths in the order
    // the cameras were enabled in, without the buffer a stable sort takes.
    _cameras.clear();
    for (Camera* c : Camera::allCameras())
        _cameras.emplace_back(c);
    const auto byDepth = [](const Ref<Camera>& a, const Ref<Camera>& b) {
        return a.Unchecked()->depth() < b.Unchecked()->depth();
    };
    // upper_bound places a camera behind those of equal depth. With A, B, C at depths 1, 0, 0, B
    // moves ahead of A, then C goes between them: B, C, A.
    for (auto it = _cameras.begin(); it != _cameras.end(); ++it)
        std::rotate(std::upper_bound(_cameras.begin(), it, *it, byDepth), it, it + 1);
    for (const Ref<Camera>& ref : _cameras) {
        // An earlier camera's callback may have destroyed or disabled this one since the snapshot.
        if (!ref || !ref->isActiveAndEnabled()) continue;
        ref->OnPreRender().Invoke("camera pre-render");
        // Tested again because this camera's own callback may have done the same.
        if (!ref || !ref->isActiveAndEnabled()) continue;
        _device->DrawCamera(*ref, _stats);
        ++_stats.cameras;
    }
}

void RenderSystem::WriteCaptures() {
    // The list is emptied before anything is written, so a path that fails is logged once and not
    // tried again on the next frame.
    std::vector<std::string> paths = std::move(Detail::PendingCaptures());
    Detail::PendingCaptures().clear();
    if (paths.empty()) return;
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    // One read serves all the paths, and frames without a pending capture never get this far.
    const bool haveFrame = _device->ReadScreen(pixels, width, height);
    for (const std::string& path : paths) {
        if (!haveFrame) {
            Debug::LogError("Render: " + path + ": no screen to capture: the renderer has no GL device");
            continue;
        }
        if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4))
            Debug::LogError("Render: " + path + ": cannot write the screenshot");
    }
}

} // namespace Engine
