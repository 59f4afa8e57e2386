/*
 * Holds one set of stored values that the end screen copies onto its widgets; the code here reads
 * them through const getters and changes none.
 */
#pragma once
// One look of the end screen (a win or a loss): the background tint, the title's picture and text,
// the continue button's picture and label.
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <string>

namespace Quarvin::Ostrand::Gui {

struct EndScreenData {
    ENGINE_RECORD(EndScreenData)
public:
    // The names are plain strings, so renaming a member does not rename its stored field.
    static void Describe(Engine::TypeBuilder<EndScreenData>& type) {
        type.Field("_backgroundColor", &EndScreenData::_backgroundColor)
            .Field("_titleBackgroundSprite", &EndScreenData::_titleBackgroundSprite)
            .Field("_titleBackgroundText", &EndScreenData::_titleBackgroundText)
            .Field("_continueButtonSprite", &EndScreenData::_continueButtonSprite)
            .Field("_continueButtonText", &EndScreenData::_continueButtonText);
    }

    const Engine::Color& BackgroundColor() const { return _backgroundColor; }
    // Like the other getters, this returns a reference into the record, which must not be kept
    // longer than the record itself lives.
    const Engine::Ref<Engine::Sprite>& TitleBackgroundSprite() const { return _titleBackgroundSprite; }
    const std::string& TitleBackgroundText() const { return _titleBackgroundText; }
    const Engine::Ref<Engine::Sprite>& ContinueButtonSprite() const { return _continueButtonSprite; }
    const std::string& ContinueButtonText() const { return _continueButtonText; }

    // Starts with all four channels at 1, while the sprites and texts below start empty until
    // content fills them.
    Engine::Color _backgroundColor{1, 1, 1, 1};
    Engine::Ref<Engine::Sprite> _titleBackgroundSprite;
    std::string _titleBackgroundText;
    Engine::Ref<Engine::Sprite> _continueButtonSprite;
    std::string _continueButtonText;
};

} // namespace Quarvin::Ostrand::Gui
