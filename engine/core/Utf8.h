#pragma once
// UTF-8 text to code points. A malformed part (a stray continuation byte, a lead byte cut short,
// an overlong form, a surrogate, a value past U+10FFFF) is handled by one of two policies: text
// that is shown replaces each maximal malformed part by one U+FFFD, so the reader sees where it
// was; checks over text skip it. Both overwrite `out` and reuse its storage.
#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline constexpr char32_t Replacement = U'\uFFFD';

void DecodeReplacing(std::string_view text, std::u32string& out);
void DecodeSkipping(std::string_view text, std::u32string& out);

} // namespace Engine::Utf8
