#pragma once
// An on/off switch: a click flips it while it is active and interactable. Its checkmark graphic
// is shown while it is on. The value stream hands a new subscriber the current value at once,
// then every change.
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Toggle final : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Toggle, Selectable)
public:
    static void Describe(TypeBuilder<Toggle>& type);

    bool isOn() const { return _isOn.Value(); }
    // Notifies the value stream when the value changes.
    void isOn(bool value);
    // The checkmark, shown while the toggle is on.
    Graphic* graphic() const { return _graphic.TryGet(); }
    void graphic(Graphic* value);
    Observable<bool> OnValueChangedAsObservable() const { return _isOn; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void ShowCheckmark() const;

    ReactiveProperty<bool> _isOn{true};
    Ref<Graphic> _graphic;
};

} // namespace Engine
