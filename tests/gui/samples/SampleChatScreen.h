/*
 * Owns both the message history and the carousel that shows it, and is itself the factory of the
 * carousel's bubbles. The factory side is a private base, so other classes can't call Create
 * through the screen.
 */
#pragma once
// The periphery sample's chat: the newest message at the bottom; its button sends a new one.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "gui/Carousel/CarouselChatScroller.h"
#include "gui/ChatCarousel.h"
#include "gui/GuiController.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarvin::Gui::Samples {

class SampleChatScreen final : public GuiController, private ICarouselFactory<std::string> {
    ENGINE_TYPE(SampleChatScreen, GuiController)
public:
    static void Describe(Engine::TypeBuilder<SampleChatScreen>& type);

    SampleChatScreen() = default;

    // Null until Init has passed its one-frame wait, and again after OnDestroy.
    ChatCarousel<std::string>* Chat() const { return _chat.get(); }
    void Send();

protected:
    Engine::Task<> Init() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ICarouselItem<std::string>> Create(Engine::RectTransform& parent) override;

    Engine::Ref<Carousel::CarouselChatScroller> _scroller;
    Engine::Ref<Engine::GameObject> _bubbleTemplate;
    Engine::Ref<Engine::Button> _send;
    // Declared before _chat, which is given its address: members are destroyed in reverse order,
    // so the history outlives the carousel.
    std::vector<std::string> _history;
    std::unique_ptr<ChatCarousel<std::string>> _chat;
};

} // namespace Quarvin::Gui::Samples
