#pragma once
// The hit-point bar of a tank or of the column: a fast and a slow fill and the number.
#include "app/DataContainers/ESide.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Ostrand {

class CHealthBarView final : public Tarnix::Core::EntityComponent<CHealthBarView> {
    ENGINE_TYPE(CHealthBarView, Tarnix::Core::EntityComponent<CHealthBarView>)
public:
    CHealthBarView() = default;
    static void Describe(Engine::TypeBuilder<CHealthBarView>& type) {
        type.Field("side", &CHealthBarView::side)
            .Field("bar1", &CHealthBarView::bar1)
            .Field("bar2", &CHealthBarView::bar2)
            .Field("text", &CHealthBarView::text)
            .Field("rectTransform", &CHealthBarView::rectTransform)
            .Field("canvasGroup", &CHealthBarView::canvasGroup);
    }

    DataContainers::ESide side = DataContainers::ESide::none; // player: the column's bar
    Engine::Ref<Engine::Image> bar1;                          // fast fill
    Engine::Ref<Engine::Image> bar2;                          // slow fill
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Tween hpFillTween1;
    Engine::Tween hpFillTween2;
};

} // namespace Quarvin::Ostrand
