#pragma once
// Lays text out in a rectangle: lines broken at newlines and, when wrapping, between words (a
// word longer than the line is cut); each line aligned; lines that do not fit dropped when
// truncating. Sizes are in interface units; glyphs come from the font at `pixelSize`.
#include "engine/core/Math.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Detail {

struct TextSettings {
    Font* font = nullptr;
    float fontSize = 14;
    int pixelSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool truncate = true;
    float lineSpacing = 1;
    Rect bounds;
};

struct GlyphQuad {
    Vector2 min, max;
    Vector2 uvMin, uvMax;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    float width = 0;  // of the widest line
    float height = 0; // of all lines, truncated or not
    int lines = 0;    // laid out (before truncation)
    int shownLines = 0;
};

// Lays `text` out into `out` (its buffers are reused).
void LayOutText(std::u32string_view text, const TextSettings& settings, TextLayout& out);

} // namespace Engine::Detail
