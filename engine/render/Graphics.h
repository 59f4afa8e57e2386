#pragma once
// Drawing outside cameras, shader-wide values and screen capture. Without a GL device (a null
// render system or none) Blit and WarmUp do nothing and a capture is refused with one error.
#include "engine/assets/ScriptableObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Fwd.h"

#include <string>

namespace Engine {

namespace Graphics {
// Copies `source` over the whole of `destination`, or of the screen when it is null.
void Blit(Texture* source, RenderTexture* destination = nullptr);
// Values every shader can read; a texture that is destroyed reads as none.
void SetGlobalTexture(const std::string& name, Texture* texture);
Texture* GetGlobalTexture(const std::string& name);
void SetGlobalVector(const std::string& name, const Vector4& value);
Vector4 GetGlobalVector(const std::string& name);
} // namespace Graphics

namespace ScreenCapture {
// Writes the screen as a PNG at the end of this frame's drawing (of the next frame outside one).
void CaptureScreenshot(const std::string& path);
} // namespace ScreenCapture

// The renderer's shader programs as one collection: warming it compiles them all now, so the
// first frames do not stutter. Content refers to one as a config asset:
// {"class": "Engine.ShaderVariantCollection"}.
class ShaderVariantCollection final : public ScriptableObject {
    ENGINE_TYPE(ShaderVariantCollection, ScriptableObject)
public:
    bool isWarmedUp() const;
    void WarmUp();
    int shaderCount() const;
    int variantCount() const;
};

} // namespace Engine
