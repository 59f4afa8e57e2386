#pragma once
// The one canvas under which the screen stack shows everything, with the full-screen fade layer.
// A second static canvas destroys its own object when created.
//
// Input block: every frame the canvas group on this object is made interactable unless input is
// blocked, which it is while SetInputBlock(true) holds, while a controller on this canvas plays its
// open or close animation, or while an animator on it is part-way (0 < t < 1) through a
// non-looping "Open" or "Close" state of its first layer at a positive speed. The watched
// animators are gathered again whenever the number of direct children changes; in that frame
// interaction keeps its last setting.
#include "engine/anim/Animator.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "gui/Canvases/CanvasBase.h"

#include <array>
#include <vector>

namespace Quarvin::Gui::Canvases {

class StaticCanvas final : public CanvasBase {
    ENGINE_TYPE(StaticCanvas, CanvasBase)
public:
    static void Describe(Engine::TypeBuilder<StaticCanvas>& type);

    StaticCanvas();

    // The live static canvas, or null.
    static StaticCanvas* Instance() { return _instance.TryGet(); }
    // The fade layer, or null when none is set.
    Engine::CanvasGroup* FadeCanvasGroup() const { return fadeCanvasGroup.TryGet(); }
    Engine::Vector2 ReferenceResolution();
    void SetInputBlock(bool blocked) { _inputBlocked = blocked; }

protected:
    void Awake() override;
    void Update() override;

private:
    void GatherAnimators();
    bool Blocked() const;
    bool AnimatorBlocks(const Engine::Animator& animator) const;
    bool ControllerAnimates() const;

    Engine::Ref<Engine::CanvasGroup> fadeCanvasGroup;
    inline static Engine::Ref<StaticCanvas> _instance;
    bool _inputBlocked = false;
    std::array<int, 2> trackedStates;
    std::vector<Engine::Ref<Engine::Animator>> currentAnimators;
    int childCount = 0;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
};

} // namespace Quarvin::Gui::Canvases
