/*
 * Passes blits and shader warm-up to the current render system's device, and keeps the global
 * shader values and screenshot requests in function-local statics. Without a render system the
 * first two do nothing, while values and requests are still stored.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Captures.h"
#include "engine/render/detail/Device.h"

#include <map>

namespace Engine {

namespace Detail {
std::vector<std::string>& PendingCaptures() {
    static std::vector<std::string> pending;
    return pending;
}
} // namespace Detail

namespace Graphics {
namespace {
std::map<std::string, Ref<Texture>>& Textures() {
    static std::map<std::string, Ref<Texture>> textures;
    return textures;
}
std::map<std::string, Vector4>& Vectors() {
    static std::map<std::string, Vector4> vectors;
    return vectors;
}
} // namespace

void Blit(Texture* source, RenderTexture* destination) {
    // A null source is skipped, but a null destination is passed on, as it stands for the screen.
    if (RenderSystem* rs = RenderSystem::Current(); rs && source) rs->device()->Blit(source, destination);
}

void SetGlobalTexture(const std::string& name, Texture* texture) {
    // Null keeps the name with an empty Ref, so it reads as no texture.
    Textures()[name] = Ref<Texture>(texture);
}
Texture* GetGlobalTexture(const std::string& name) {
    auto it = Textures().find(name);
    return it == Textures().end() ? nullptr : it->second.TryGet();
}
void SetGlobalVector(const std::string& name, const Vector4& value) {
    Vectors()[name] = value;
}
Vector4 GetGlobalVector(const std::string& name) {
    auto it = Vectors().find(name);
    // An unknown name cannot be told from one set to zero.
    return it == Vectors().end() ? Vector4(0) : it->second;
}
} // namespace Graphics

namespace ScreenCapture {
void CaptureScreenshot(const std::string& path) {
    Detail::PendingCaptures().push_back(path);
}
} // namespace ScreenCapture

namespace {
// The programs of the GL device: the lit and unlit mesh shader, the shadow, the sky, the blit and
// the coloured triangles of the interface, particles and trails.
constexpr int ShaderCount = 5;
constexpr int VariantCount = 6;
} // namespace

// Stays false while there is no render system, where WarmUp does nothing either, so do not wait on
// it there.
bool ShaderVariantCollection::isWarmedUp() const {
    RenderSystem* rs = RenderSystem::Current();
    return rs && rs->device()->WarmedUp();
}

void ShaderVariantCollection::WarmUp() {
    if (RenderSystem* rs = RenderSystem::Current()) rs->device()->WarmUp();
}

// A fixed number, so it can be asked without a device.
int ShaderVariantCollection::shaderCount() const {
    return ShaderCount;
}
int ShaderVariantCollection::variantCount() const {
    return VariantCount;
}

ENGINE_REGISTER(ShaderVariantCollection);

} // namespace Engine
