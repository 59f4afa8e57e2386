#pragma once
// The quality level in force, as the image effects, the quality-dependent objects and the
// developer panel see it.
#include "app/GameGraphics/Quality.h"
#include "app/GameGraphics/QualityData.h"
#include "engine/core/Listeners.h"

namespace Quarvin::GameGraphics {

class IQualityManager {
public:
    virtual ~IQualityManager() = default;

    virtual GameGraphics::Quality Quality() const = 0;
    // The entry of the level in force; null until InitManager has run.
    virtual const QualityData* CurrentQualityData() const = 0;
    // Chooses the level (stored, or rated on a first run) and applies it.
    virtual void InitManager() = 0;
    // Stores, flushes and applies the level, then tells OnQualityChanged.
    virtual void SetQuality(GameGraphics::Quality quality) = 0;
    // Told after each level is applied, CurrentQualityData already the new level's.
    virtual Engine::ListenersView OnQualityChanged() = 0;
};

} // namespace Quarvin::GameGraphics
