#pragma once
// The preferences store's file format: one flat JSON object of int, float and string entries,
// written with its keys in byte order so that equal stores give equal files.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Detail {

using StoreValue = std::variant<int, float, std::string>;

struct StoreKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
};
using StoreEntries = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;
using StoreList = std::vector<std::pair<std::string, StoreValue>>;

struct DecodedStore {
    StoreEntries entries;
    std::vector<std::string> badEntries; // one line each: "\"Money\": 1e300 is outside the range of a float"
    std::string problem;                 // set when the text is not a store at all; entries are then empty
};

// Reads a store's text in one pass. An entry whose value is not an int, a float or a string, or
// does not fit its type once converted, is left out and named in badEntries; a later duplicate
// of a key replaces the earlier one.
DecodedStore DecodeStore(std::string_view text);
// The text of the entries (sorted here). Strings and keys must be valid UTF-8.
std::string EncodeStore(const StoreList& entries);
// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

} // namespace Engine::Detail
