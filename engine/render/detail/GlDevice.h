#pragma once
// The OpenGL 3.3 core device: an SDL window with its context and the screen target, over the
// three parts that draw: the GPU resources and caches (GlResources.h), the scene pass
// (ScenePass.h) and the interface painter (InterfaceBatcher.h). A headless frame is finished
// (the GPU's work waited for) where a windowed one would be swapped.
#include "engine/render/detail/Device.h"

#include <memory>
#include <string>

namespace Engine::Detail {

// Null with `error` set to one line when the display, the window or GL 3.3 is missing.
std::unique_ptr<RenderSystem::Device> OpenGlDevice(const WindowOptions& options, std::string& error);

} // namespace Engine::Detail
