/*
 * Lets headers name interface types in pointers, references and friend declarations without
 * including their definitions, which keeps includes light and breaks cycles between them. Code
 * that uses a type's members, size or bases must include its full definition.
 */
#pragma once
// Forward declarations of the interface module's types.
namespace Engine {
struct Rect;
class RectTransform;
class Canvas;
class CanvasScaler;
class CanvasGroup;
class Graphic;
class Image;
class Text;
class Font;
class Sprite;
class VertexHelper;
struct UIVertex;
struct Color32;
class BaseMeshEffect;
class Shadow;
class Outline;
class EventSystem;
class GraphicRaycaster;
class PointerEventData;
struct RaycastResult;
class Selectable;
class Button;
class Toggle;
class Scrollbar;
class RectMask2D;
class ICanvasElement;
class LayoutGroup;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
class GridLayoutGroup;
class LayoutElement;
class ContentSizeFitter;
class ILayoutController;
namespace Detail {
class CanvasBuilder;
} // namespace Detail
} // namespace Engine
