/*
 * Drains SDL's event queue once per poll and translates it into the engine's input events. Key,
 * mouse and finger events are appended to the output in queue order, with positions converted to
 * pixels from the bottom-left corner. Window and quit events produce no input: they act directly
 * on Screen and on the current Runtime. The only state kept between polls is the map from SDL's
 * finger ids to small finger numbers.
 */
#include "engine/input/SdlInputSource.h"

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

#include <SDL2/SDL.h>

namespace Engine {
namespace {

// The three ranges rely on both enums listing these keys consecutively and in the same order: the
// scancode of C is two after that of A, and so is KeyCode::C. Scancodes name positions on the
// keyboard, so the result does not follow the user's layout.
KeyCode FromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    // SDL places 0 after 9, while KeyCode has Alpha0 before Alpha1, so 0 cannot be part of the
    // digit range above.
    case SDL_SCANCODE_0:
        return KeyCode::Alpha0;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
        return KeyCode::Escape;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_DELETE:
        return KeyCode::Delete;
    case SDL_SCANCODE_HOME:
        return KeyCode::Home;
    case SDL_SCANCODE_END:
        return KeyCode::End;
    case SDL_SCANCODE_PAGEUP:
        return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return KeyCode::PageDown;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
        return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return KeyCode::RightControl;
    case SDL_SCANCODE_LALT:
        return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT:
        return KeyCode::RightAlt;
    case SDL_SCANCODE_MENU:
        return KeyCode::Menu;
    default:
        return KeyCode::None;
    }
}

// SDL counts window pixels from the top; the game counts from the bottom.
Vector2 FromWindow(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}
// SDL gives finger positions as fractions of the window, from the top-left corner. In a window 400
// wide and 800 high, (0.5, 0.25) becomes (200, 600).
Vector2 FromTouch(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

// The game goes to the background when its window loses the focus or is minimised and comes back
// when it regains either: 1 paused, 0 resumed, -1 for other window events.
int PauseOf(Uint8 windowEvent) {
    switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        return 1;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        return 0;
    default:
        return -1;
    }
}

} // namespace

// Gives an SDL finger the smallest number not in use and keeps it until the finger lifts. With A
// as 0 and B as 1, lifting A frees 0, and the next new finger C gets 0 while B stays 1.
int SdlInputSource::FingerFor(std::int64_t sdlFinger) {
    if (auto it = _fingers.find(sdlFinger); it != _fingers.end()) return it->second;
    auto taken = [this](int id) {
        for (const auto& entry : _fingers)
            if (entry.second == id) return true;
        return false;
    };
    int id = 0;
    while (taken(id))
        ++id;
    _fingers[sdlFinger] = id;
    return id;
}

void SdlInputSource::Poll(std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // There may be no current engine while events are drained, hence the test. The loop
            // goes on after Quit, so the rest of the queue is still delivered.
            if (Runtime* rt = Runtime::TryCurrent()) rt->Quit();
            break;
        case SDL_WINDOWEVENT:
            // Applied at once, so that positions later in the same queue are converted with the
            // new size.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                Screen::SetResolution(e.window.data1, e.window.data2);
            if (const int paused = PauseOf(e.window.event); paused >= 0)
                if (Runtime* rt = Runtime::TryCurrent()) rt->Pause(paused == 1);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as a mouse event, marked with SDL_TOUCH_MOUSEID. The
            // finger events already cover it, so letting it through would report the same contact
            // twice.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(
                InputEvent::Pointer(e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, 0,
                                    FromWindow(e.button.x, e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Sent whether or not a button is held, so the pointer's position follows a hovering
            // mouse.
            out.push_back(InputEvent::Pointer(Kind::PointerMove, 0, FromWindow(e.motion.x, e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            // With a flipped wheel direction SDL reports both axes with the opposite sign;
            // multiplying by -1 restores the usual meaning.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back(InputEvent::Scroll(
                Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * flip));
            break;
        }
        case SDL_FINGERDOWN:
            out.push_back(InputEvent::Pointer(Kind::PointerDown, FingerFor(e.tfinger.fingerId),
                                              FromTouch(e.tfinger.x, e.tfinger.y)));
            break;
        case SDL_FINGERMOTION:
            out.push_back(InputEvent::Pointer(Kind::PointerMove, FingerFor(e.tfinger.fingerId),
                                              FromTouch(e.tfinger.x, e.tfinger.y)));
            break;
        case SDL_FINGERUP: {
            // The number must be looked up before the entry is erased. The other way round,
            // FingerFor would make a new entry, perhaps with another number, and the lifted finger
            // would stay in the map.
            const int finger = FingerFor(e.tfinger.fingerId);
            _fingers.erase(e.tfinger.fingerId);
            out.push_back(InputEvent::Pointer(Kind::PointerUp, finger, FromTouch(e.tfinger.x, e.tfinger.y)));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key makes the system send further key-down events; only the first one is a
            // press.
            if (e.key.repeat) break;
            // Keys without a KeyCode are dropped here and never reach the input system.
            if (KeyCode key = FromScancode(e.key.keysym.scancode); key != KeyCode::None)
                out.push_back(InputEvent::Key(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, key));
            break;
        default:
            break;
        }
    }
}

} // namespace Engine
