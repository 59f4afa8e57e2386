#pragma once
// The base of interactive controls: an interactable flag, the pointer state (inside, pressed)
// and a colour tint of its target graphic for each state. A selectable is interactable when
// its own flag is set and no canvas group above it says otherwise.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

// Tints of a control's target graphic by state (multiplied into the graphic's own colour).
struct ColorBlock {
    ENGINE_RECORD(ColorBlock)
public:
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    static void Describe(TypeBuilder<ColorBlock>& type);
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    ENGINE_TYPE(Selectable, Behaviour)
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    static void Describe(TypeBuilder<Selectable>& type);

    bool interactable() const { return _interactable; }
    void interactable(bool value);
    Transition transition() const { return _transition; }
    void transition(Transition value) { _transition = value; }
    // The graphic that shows the state (the one on this object when none is set).
    Graphic* targetGraphic() const;
    void targetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return _colors; }
    void colors(const ColorBlock& value) { _colors = value; }

    // Active, enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the canvas groups above (their interactable flag).
    void LateUpdate() override;
    bool isPointerInside() const { return _pointerInside; }
    bool isPointerDown() const { return _pointerDown; }

private:
    void ApplyState();

    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    Ref<Graphic> _targetGraphic;
    ColorBlock _colors;
    bool _pointerInside = false;
    bool _pointerDown = false;
    SelectionState _shown = SelectionState::Normal;
};

} // namespace Engine
