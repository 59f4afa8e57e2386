#pragma once
// A second interface canvas with two containers and a switch for its children's canvases. The
// last one created is Instance until it is destroyed.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "gui/Canvases/CanvasBase.h"

namespace Quarvin::Gui::Canvases {

class DynamicCanvas final : public CanvasBase {
    ENGINE_TYPE(DynamicCanvas, CanvasBase)
public:
    static void Describe(Engine::TypeBuilder<DynamicCanvas>& type);

    DynamicCanvas() = default;

    static DynamicCanvas* Instance() { return _instance.TryGet(); }
    Engine::RectTransform* PersistentContainer() const { return _persistentContainer.TryGet(); }
    Engine::RectTransform* TemporaryContainer() const { return _temporaryContainer.TryGet(); }
    Engine::Vector2 Resolution() const { return _canvasScaler->referenceResolution(); }
    // Switches the canvas of each active direct child, from the last child to the first.
    void SetCanvasesEnabled(bool enabled);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::RectTransform> _persistentContainer;
    Engine::Ref<Engine::RectTransform> _temporaryContainer;
    inline static Engine::Ref<DynamicCanvas> _instance;
};

} // namespace Quarvin::Gui::Canvases
