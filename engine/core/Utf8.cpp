#include "engine/core/Utf8.h"

namespace Engine::Utf8 {

namespace {

// One step of the decoding at `at`: a code point and its length, or the length of the maximal
// malformed part there (at least one byte).
struct Step {
    char32_t point;
    std::size_t length;
    bool valid;
};

Step Next(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1, true};
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    int continuations = 0;
    char32_t point = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        point = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        point = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {0, 1, false};
    }
    std::size_t length = 1;
    for (int k = 0; k < continuations; ++k, low = 0x80, high = 0xBF) {
        if (at + length >= text.size()) return {0, length, false};
        const auto next = static_cast<unsigned char>(text[at + length]);
        if (next < low || next > high) return {0, length, false};
        point = (point << 6) | (next & 0x3F);
        ++length;
    }
    return {point, length, true};
}

template <class OnMalformed>
void Decode(std::string_view text, std::u32string& out, OnMalformed onMalformed) {
    out.clear();
    for (std::size_t at = 0; at < text.size();) {
        const Step step = Next(text, at);
        if (step.valid)
            out.push_back(step.point);
        else
            onMalformed(out);
        at += step.length;
    }
}

} // namespace

void DecodeReplacing(std::string_view text, std::u32string& out) {
    Decode(text, out, [](std::u32string& decoded) { decoded.push_back(Replacement); });
}

void DecodeSkipping(std::string_view text, std::u32string& out) {
    Decode(text, out, [](std::u32string&) {});
}

} // namespace Engine::Utf8
