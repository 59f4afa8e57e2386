#include "engine/render/detail/GlDevice.h"

#include "engine/core/Format.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/InterfacePass.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/GlResources.h"
#include "engine/render/detail/InterfaceBatcher.h"
#include "engine/render/detail/ScenePass.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace Engine::Detail {
namespace {

// SDL's video and the GL driver stay up for the rest of the process once they started: loading
// Mesa is slow, and unloading it at exit would hide its one-time allocations from the leak
// checker. The first opening picks the video driver: headless runs take the offscreen one,
// windowed runs leave the choice to SDL and the environment (SDL_VIDEODRIVER).
bool StartVideo(bool headless, std::string& error) {
    static bool videoUp = false;
    if (videoUp) return true;
    if (headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = std::string("OpenGL 3.3 core is not available: ") + SDL_GetError();
        return false;
    }
    videoUp = true;
    return true;
}

// Flat: an overlay lies on the screen, whatever the z of its elements.
Matrix4x4 OverlayProjection(const Target& screen) {
    Matrix4x4 projection = glm::ortho(0.0f, static_cast<float>(screen.width), 0.0f,
                                      static_cast<float>(screen.height), -1.0f, 1.0f);
    projection[2][2] = 0;
    return projection;
}

// The window and its context; the screen target every camera without a texture draws into,
// shown by Present; and the three parts that draw (see their headers).
class GlDevice final : public RenderSystem::Device {
public:
    ~GlDevice() override;
    bool Open(const WindowOptions& options, std::string& error);

    bool IsNull() const override { return false; }
    void BeginFrame() override;
    void DrawCamera(Camera& camera, FrameStats& stats) override;
    void DrawOverlays(FrameStats& stats) override;
    void Blit(Texture* source, RenderTexture* destination) override;
    bool ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    void Present() override;
    void Finish() override { glFinish(); }
    bool CreateTarget(RenderTexture& texture) override;
    void ReleaseTarget(RenderTexture& texture) override;
    void WarmUp() override;

private:
    bool OpenWindow(const WindowOptions& options, std::string& error);
    void TakeScreenSize();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    // Made once the context exists, gone before it goes.
    std::optional<GpuResources> _resources;
    std::optional<InterfaceBatcher> _batcher;
    std::optional<ScenePass> _scene;
    Target _screen;
    bool _headless = false; // nobody sees the window: frames stay in the screen target
};

GlDevice::~GlDevice() {
    if (_context) {
        _scene.reset();
        _batcher.reset();
        _resources.reset();
        DeleteTarget(_screen);
        SDL_GL_DeleteContext(_context);
    }
    if (_window) SDL_DestroyWindow(_window);
}

bool GlDevice::Open(const WindowOptions& options, std::string& error) {
    if (!StartVideo(options.headless, error) || !OpenWindow(options, error)) return false;
    SDL_GL_SetSwapInterval(QualitySettings::vSyncCount());
    _headless = options.headless;
    TakeScreenSize();
    _resources.emplace();
    _batcher.emplace(*_resources);
    _scene.emplace(*_resources, *_batcher);
    return true;
}

bool GlDevice::OpenWindow(const WindowOptions& options, std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | (options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!_window) {
        error = std::string("cannot create the window: ") + SDL_GetError();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        error = std::string("OpenGL 3.3 core is not available: ") + SDL_GetError();
        return false;
    }
    if (epoxy_gl_version() >= 33) return true;
    error = Format("OpenGL 3.3 core is not available: the driver offers {0}.{1}", epoxy_gl_version() / 10,
                   epoxy_gl_version() % 10);
    return false;
}

void GlDevice::TakeScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    Screen::SetResolution(w, h);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &ddpi, nullptr, nullptr) == 0)
        Screen::dpi(ddpi);
}

void GlDevice::WarmUp() {
    _warmedUp = _resources->WarmUp();
}

void GlDevice::BeginFrame() {
    WarmUp();
    _resources->Sweep();
    const int samples = std::max(1, QualitySettings::antiAliasing());
    if (_screen.width != Screen::width() || _screen.height != Screen::height() || _screen.samples != samples)
        BuildTarget(_screen, Screen::width(), Screen::height(), samples, true, FilterMode::Bilinear);
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.DrawFbo());
    glViewport(0, 0, _screen.width, _screen.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlDevice::DrawCamera(Camera& camera, FrameStats& stats) {
    RenderTexture* texture = camera.targetTexture();
    const Target& target = texture ? _resources->TargetFor(*texture) : _screen;
    _scene->Draw(camera, target, stats);
    if (texture) Resolve(target);
}

void GlDevice::DrawOverlays(FrameStats& stats) {
    InterfaceSource* source = InterfacePass::Source();
    if (!source || !_resources->colored.id) return;
    glBindFramebuffer(GL_FRAMEBUFFER, _screen.DrawFbo());
    glViewport(0, 0, _screen.width, _screen.height);
    glDisable(GL_DEPTH_TEST);
    _batcher->Begin(OverlayProjection(_screen), stats);
    source->DrawOverlays(*_batcher);
    _batcher->Flush();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void GlDevice::Blit(Texture* source, RenderTexture* destination) {
    const Program& p = _resources->blit;
    if (!p.id) WarmUp();
    if (!p.id) return;
    Target& target = destination ? _resources->TargetFor(*destination) : _screen;
    const GLuint texture = _resources->TextureFor(source);
    glBindFramebuffer(GL_FRAMEBUFFER, target.DrawFbo());
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(p.id);
    glUniform1i(p[Uniform::Source], 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(_resources->EmptyVao());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (destination) Resolve(target);
}

bool GlDevice::ReadScreen(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    Resolve(_screen);
    width = _screen.width;
    height = _screen.height;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.fbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL rows run from the bottom; image files from the top. The screen is opaque, whatever
    // blending left in its alpha.
    for (std::size_t i = 3; i < rows.size(); i += 4)
        rows[i] = 255;
    rgba.resize(rows.size());
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y * stride), stride,
                    rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride));
    return true;
}

void GlDevice::Present() {
    Resolve(_screen);
    if (_headless) {
        // Nothing swaps: the driver would queue frame after frame (and keep their memory) until a
        // read-back. Waiting here costs what a windowed frame's swap waits for.
        glFinish();
        return;
    }
    int w = _screen.width, h = _screen.height;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _screen.fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _screen.width, _screen.height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    SDL_GL_SwapWindow(_window);
}

bool GlDevice::CreateTarget(RenderTexture& texture) {
    _resources->TargetFor(texture);
    return true;
}

void GlDevice::ReleaseTarget(RenderTexture& texture) {
    _resources->ReleaseTarget(texture);
}

} // namespace

std::unique_ptr<RenderSystem::Device> OpenGlDevice(const WindowOptions& options, std::string& error) {
    auto device = std::make_unique<GlDevice>();
    if (!device->Open(options, error)) return nullptr;
    return device;
}

} // namespace Engine::Detail
