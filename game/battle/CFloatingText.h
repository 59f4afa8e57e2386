/*
 * Holds the parts and ranges of one floating text; the component itself only caches its transform,
 * and the code that moves the text works on these public fields.
 */
#pragma once
// The money text that rises from a hit enemy.
#include "app/DataContainers/MinMaxFloat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ecs/EntityComponent.h"

namespace Quarvin::Pavrel::Components {

class CFloatingText final : public Tarnix::Core::EntityComponent<CFloatingText> {
    ENGINE_TYPE(CFloatingText, Tarnix::Core::EntityComponent<CFloatingText>)
public:
    CFloatingText() = default;
    // Lists the fields that are set up from outside. The transform and the sequence are left out
    // because they are runtime state: the first is filled by OnComponentCreation.
    static void Describe(Engine::TypeBuilder<CFloatingText>& type) {
        type.Field("txt", &CFloatingText::txt)
            .Field("img", &CFloatingText::img)
            .Field("canvasGroup", &CFloatingText::canvasGroup)
            .Field("xMoveVariance", &CFloatingText::xMoveVariance)
            .Field("yMoveVariance", &CFloatingText::yMoveVariance)
            .Field("durationMoveVariance", &CFloatingText::durationMoveVariance);
    }

    Engine::Ref<Engine::Transform> tr; // cached at creation
    Engine::Ref<Engine::Text> txt;
    Engine::Ref<Engine::Image> img;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Ostrand::DataContainers::MinMaxFloat xMoveVariance;        // sideways drift, world units
    Ostrand::DataContainers::MinMaxFloat yMoveVariance;        // rise, world units
    Ostrand::DataContainers::MinMaxFloat durationMoveVariance; // seconds
    // Kept as a member so that the running movement can still be reached after it was started.
    Engine::Sequence moveSeq;

protected:
    void OnComponentCreation() override;
};

} // namespace Quarvin::Pavrel::Components
