/*
 * Runs a chat that starts empty at each Init and grows by one message for each call of Send. Init
 * binds the button, waits a frame, then builds a new carousel over the emptied history; the
 * carousel gets its bubbles from Create.
 */
#include "SampleChatScreen.h"

#include "SampleMessageView.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Serialization.h"
#include "engine/async/Delay.h"

ENGINE_REGISTER(Quarvin::Gui::Samples::SampleChatScreen);
ENGINE_SERIALIZABLE(Engine::Ref<Quarvin::Gui::Carousel::CarouselChatScroller>);

namespace Quarvin::Gui::Samples {

void SampleChatScreen::Describe(Engine::TypeBuilder<SampleChatScreen>& type) {
    type.Field("_scroller", &SampleChatScreen::_scroller)
        .Field("_bubbleTemplate", &SampleChatScreen::_bubbleTemplate)
        .Field("_send", &SampleChatScreen::_send);
}

Engine::Task<> SampleChatScreen::Init() {
    co_await GuiController::Init();
    ButtonBindings().Add(_send->onClick.Subscribe([this] { Send(); }));
    co_await Engine::NextFrame{}; // placed on the stack: the view has its size
    // The old carousel is cleared before the history it was given is emptied.
    if (_chat) _chat->Clear();
    _history.clear();
    // The factory base is private, so the conversion has to be made here, inside the class;
    // make_unique could not make it.
    ICarouselFactory<std::string>& bubbles = *this;
    _chat = std::make_unique<ChatCarousel<std::string>>(*_scroller, bubbles, nullptr, std::nullopt, 2);
    _chat->ResetScroller();
    _chat->Init(&_history, true, nullptr, std::nullopt);
}

void SampleChatScreen::Send() {
    // Numbered from the history's size, so the first message after Init is "Message 1".
    if (_chat) _chat->InsertNewMessage("Message " + std::to_string(_history.size() + 1));
}

void SampleChatScreen::OnDestroy() {
    // The carousel was given this screen as its factory, so it goes before the base is torn down.
    _chat.reset();
    GuiController::OnDestroy();
}

std::shared_ptr<ICarouselItem<std::string>> SampleChatScreen::Create(Engine::RectTransform& parent) {
    Engine::GameObject* bubble = Engine::Instantiate(*_bubbleTemplate, &parent);
    bubble->SetActive(true);
    return std::make_shared<SampleMessageView>(static_cast<Engine::RectTransform&>(bubble->transform()));
}

} // namespace Quarvin::Gui::Samples
