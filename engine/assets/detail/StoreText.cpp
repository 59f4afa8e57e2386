/*
 * Converts between a flat JSON object and the store's entries of int, float or string, and checks
 * UTF-8. Decoding first lets JsonTextProblem look at the text, then streams it through StoreReader
 * without building a JSON tree. A bad value costs only its own entry, while a text that is not
 * JSON or not an object sets `problem` and yields no entries. Encoding writes what this decoder
 * reads back with the same types.
 */
#include "engine/assets/detail/StoreText.h"

#include "engine/assets/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Engine::Detail {
namespace {

using Json = nlohmann::json;

// Fills a DecodedStore from the parser's events: values directly under the top object become
// entries, anything nested below them is skipped.
class StoreReader {
public:
    // Holds a reference, so the DecodedStore must outlive the reader. In the handlers, returning
    // true goes on with the parse and false stops it.
    explicit StoreReader(DecodedStore& out) : _out(out) {}

    bool null() { return Other("null"); }
    bool boolean(bool value) { return Other(value ? "true" : "false"); }
    bool number_integer(std::int64_t value) { return Integer(value, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) { return Integer(value, std::to_string(value)); }
    bool number_float(double value, const std::string& text) {
        // The range is tested on the double before the cast: 1e39 is a valid double but above
        // FLT_MAX, so it becomes a bad entry.
        if (std::isfinite(value) && std::fabs(value) <= FLT_MAX) return Entry(static_cast<float>(value));
        return Bad(text + " is outside the range of a float");
    }
    bool string(std::string& value) { return Entry(std::move(value)); }
    bool binary(Json::binary_t&) { return Other("binary data"); }
    bool key(std::string& key) {
        // Only keys at depth 1 are kept. A key inside a nested object must not overwrite the name
        // of the entry it belongs to.
        if (_depth == 1) _key = std::move(key);
        return true;
    }
    bool start_object(std::size_t) { return Open("an object"); }
    bool start_array(std::size_t) { return Open("an array"); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        _out.problem = "not JSON: " + ParseProblem(error);
        return false;
    }

private:
    template <class I> bool Integer(I value, const std::string& text) {
        if (std::in_range<int>(value)) return Entry(static_cast<int>(value));
        return Bad(text + " is outside the range of a 32-bit int");
    }
    bool Other(const std::string& what) { return Bad(what + " is not an int, a float or a string"); }

    // Depth 0 means the whole text is a single value such as 42, which stops the parse. Below
    // depth 1 the value is ignored. If a key is repeated, the last value wins.
    bool Entry(StoreValue value) {
        if (_depth == 0) return NotAnObject();
        if (_depth == 1) _out.entries.insert_or_assign(_key, std::move(value));
        return true;
    }
    bool Bad(const std::string& why) {
        if (_depth == 0) return NotAnObject();
        if (_depth == 1) {
            // Drops an earlier good value of the same key, so {"a":1,"a":null} leaves no "a" but
            // one bad entry.
            _out.entries.erase(_key);
            _out.badEntries.push_back("\"" + _key + "\": " + why);
        }
        return true;
    }
    bool Open(const std::string& what) {
        if (_depth == 0 && what != "an object") return NotAnObject();
        // Reported before the depth rises, while _key still names the entry. In {"a":[1,[2]]} only
        // the outer array is reported; the 1 and the inner array come at depth 2 and are passed
        // over.
        if (_depth == 1) Bad(what + " is not an int, a float or a string");
        ++_depth;
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }
    bool NotAnObject() {
        _out.problem = "it is not a JSON object";
        return false;
    }

    DecodedStore& _out;
    int _depth = 0;
    std::string _key;
};

void AppendString(std::string& out, std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // char may be signed; without the cast a UTF-8 byte such as 0xC3 would be negative and be
        // escaped as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += Hex[byte >> 4];
            out += Hex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

void AppendValue(std::string& out, const StoreValue& value) {
    char buffer[32];
    if (const auto* text = std::get_if<std::string>(&value)) return AppendString(out, *text);
    if (const auto* number = std::get_if<int>(&value)) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, *number).ptr;
        return void(out.append(buffer, end));
    }
    // The shortest text that reads back as the same float; a whole one keeps a ".0" so that it is
    // read back as a float, not an int.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value)).ptr;
    out.append(buffer, end);
    // 3 is printed as "3" and becomes "3.0"; 0.5 stays as it is, and 100000 comes out as "1e+05",
    // which already reads as a float.
    if (std::none_of(buffer, end, [](char c) { return c == '.' || c == 'e'; })) out += ".0";
}

} // namespace

DecodedStore DecodeStore(std::string_view text) {
    DecodedStore decoded;
    if (text.empty()) {
        decoded.problem = "no JSON: the text is empty";
        return decoded;
    }
    if (std::string problem = JsonTextProblem(text); !problem.empty()) {
        decoded.problem = "not JSON: " + problem;
        return decoded;
    }
    StoreReader reader(decoded);
    Json::sax_parse(text, &reader);
    // A parse can fail after some entries were stored, so they are discarded: the caller gets all
    // of a readable text or nothing. Bad entries alone do not set `problem`.
    if (!decoded.problem.empty()) {
        decoded.entries.clear();
        decoded.badEntries.clear();
    }
    return decoded;
}

std::string EncodeStore(const StoreList& entries) {
    // Sorts pointers to avoid copying the strings; they stay valid because `entries` is not
    // changed meanwhile.
    std::vector<const StoreList::value_type*> sorted;
    sorted.reserve(entries.size());
    // An estimate for reserve() only: 2 for the braces, 8 per entry for quotes, colon, comma and a
    // short number. The extra eighth leaves room for escapes; a longer text merely reallocates.
    std::size_t size = 2;
    for (const auto& entry : entries) {
        sorted.push_back(&entry);
        size += entry.first.size() + 8;
        if (const auto* text = std::get_if<std::string>(&entry.second)) size += text->size();
    }
    // Ordering by key makes the text independent of the order in which the list is walked.
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string out;
    out.reserve(size + size / 8);
    out += '{';
    for (const auto* entry : sorted) {
        // A size of 1 is just the opening brace, so the first entry gets no comma.
        if (out.size() > 1) out += ',';
        AppendString(out, entry->first);
        out += ':';
        AppendValue(out, entry->second);
    }
    out += '}';
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // The length of the sequence and the range its second byte must fall in.
        int length = 0;
        // These bounds apply to the second byte; later ones must lie in 0x80 to 0xBF. For E0 80 80
        // `low` is A0, so the overlong form is refused, while E2 82 AC passes.
        unsigned char low = 0x80, high = 0xBF;
        // Starts at C2 because C0 and C1 could only encode ASCII in two bytes. They fall through
        // to the final else, as do a stray continuation byte and F5 and above.
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;  // no overlong forms
            if (lead == 0xED) high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F; // nothing past U+10FFFF
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused here, before the loop could index
        // past it.
        if (i + static_cast<std::size_t>(length) > text.size()) return false;
        for (int k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return false;
        }
        i += static_cast<std::size_t>(length);
    }
    return true;
}

} // namespace Engine::Detail
