#pragma once
// Forward declarations of the render module's types.
namespace Engine {
class Mesh;
struct MeshPart;
class Material;
class Texture;
class Texture2D;
class RenderTexture;
class Renderer;
class MeshRenderer;
class MeshFilter;
class Camera;
class Light;
class RenderSystem;
struct FrameStats;
struct WindowOptions;
class ShaderVariantCollection;
enum class PrimitiveType;
enum class FilterMode;
enum class TextureWrapMode;
} // namespace Engine
