#pragma once
// The keys the game and its tools ask about, by code and by name ("Space", "Return", "A",
// "Alpha1", "UpArrow", "F5"...). The platform's back key arrives as Escape.
#include <string>
#include <string_view>

namespace Engine {

// clang-format off
#define ENGINE_KEY_CODES(X)                                                                                     \
    X(None) X(Backspace) X(Tab) X(Return) X(Escape) X(Space) X(Delete) X(Home) X(End) X(PageUp) X(PageDown)     \
    X(UpArrow) X(DownArrow) X(LeftArrow) X(RightArrow) X(LeftShift) X(RightShift) X(LeftControl)               \
    X(RightControl) X(LeftAlt) X(RightAlt) X(Menu) X(Alpha0) X(Alpha1) X(Alpha2) X(Alpha3) X(Alpha4) X(Alpha5) \
    X(Alpha6) X(Alpha7) X(Alpha8) X(Alpha9) X(A) X(B) X(C) X(D) X(E) X(F) X(G) X(H) X(I) X(J) X(K) X(L) X(M)  \
    X(N) X(O) X(P) X(Q) X(R) X(S) X(T) X(U) X(V) X(W) X(X) X(Y) X(Z) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) \
    X(F8) X(F9) X(F10) X(F11) X(F12)
// clang-format on

#define ENGINE_KEY_ENUM(name) name,
enum class KeyCode { ENGINE_KEY_CODES(ENGINE_KEY_ENUM) Count };
#undef ENGINE_KEY_ENUM

// The key's name ("Space").
std::string_view KeyName(KeyCode key);
// The key of a name, ignoring case ("space", "SPACE"); KeyCode::None when unknown.
KeyCode KeyFromName(std::string_view name);

} // namespace Engine
