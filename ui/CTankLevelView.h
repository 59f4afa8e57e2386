#pragma once
// The label of a tank's level badge; it always sits inside a tank's object.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CTank;

class CTankLevelView final : public Tarnix::Core::EntityComponent<CTankLevelView> {
    ENGINE_TYPE(CTankLevelView, Tarnix::Core::EntityComponent<CTankLevelView>)
public:
    CTankLevelView() = default;
    static void Describe(Engine::TypeBuilder<CTankLevelView>& type) {
        type.Field("bg", &CTankLevelView::bg).Field("level", &CTankLevelView::level);
    }

    Engine::Ref<Engine::RectTransform> tr;        // the object's own, at creation
    Engine::Ref<Engine::CanvasGroup> canvasGroup; // the object's own, at creation
    Engine::Ref<CTank> tank;                      // the nearest tank on the object or its parents
    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Text> level;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
