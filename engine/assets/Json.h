#pragma once
// JSON text for the game's plain records and values, through the same converters as content:
// records become objects with their fields in declared order, enums numbers, and the text is
// compact (no spaces, no line breaks), so a saved format's bytes are fixed by its record.
// Reading is lenient about members and strict about values: a member the text lacks keeps the
// current value, a member the record does not know is ignored, and text that is not JSON or holds
// a value of the wrong type is reported through `error`, never thrown past the caller.
#include "engine/assets/Serialization.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Serialization {

// The value as JSON; throws std::invalid_argument for values that cannot be saved (references).
// These register T's converter from its shape when it has none yet.
template <class T> Json ToJson(const T& value) {
    Use<T>();
    return Detail::Write(&value, typeid(T));
}
// The value as compact JSON text.
template <class T> std::string ToText(const T& value) {
    return ToJson(value).dump();
}

// The parsed text, or nothing with `error` set ("line 1, column 9: ..."). Text with a NUL byte
// or nested deeper than MaxJsonDepth (JsonText.h) is refused before it is parsed.
std::optional<Json> Parse(std::string_view text, std::string& error);

// Reads `value` from JSON leniently (see above). On false `value` is unchanged.
bool TryRead(const Json& json, void* value, std::type_index type, std::string& error);
template <class T> bool TryRead(const Json& json, T& value, std::string& error) {
    Use<T>();
    T read = value;
    if (!TryRead(json, &read, typeid(T), error)) return false;
    value = std::move(read);
    return true;
}
// The same from text; empty text is an error too ("no JSON").
template <class T> bool TryRead(std::string_view text, T& value, std::string& error) {
    std::optional<Json> json = Parse(text, error);
    return json && TryRead(*json, value, error);
}

} // namespace Engine::Serialization
