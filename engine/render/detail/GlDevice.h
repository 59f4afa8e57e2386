#pragma once
// The OpenGL 3.3 core device: an SDL window with its context, the shader programs, the GPU
// copies of meshes, textures and render targets, and the drawing of one camera.
#include "engine/render/detail/Device.h"

#include <memory>
#include <string>

namespace Engine::Detail {

// Null with `error` set to one line when the display, the window or GL 3.3 is missing.
std::unique_ptr<RenderSystem::Device> OpenGlDevice(const WindowOptions& options, std::string& error);

} // namespace Engine::Detail
