/*
 * Turns text into Json and Json into typed values, with failures reported through an error string.
 * Parse scans the raw text first and only then hands it to the library, whose messages it
 * shortens.
 */
#include "engine/assets/Json.h"

#include "engine/assets/JsonText.h"

namespace Engine {

namespace Detail {

// Follows only strings and nesting depth, leaving grammar such as mismatched brackets to the
// parser. Running first, it turns down text nested too deep before a tree is built. An empty
// result means no problem was found.
std::string JsonTextProblem(std::string_view text) {
    std::size_t line = 1, column = 0;
    int depth = 0;
    bool inString = false, escaped = false;
    auto at = [&](const char* what) {
        return std::string(what) + " at line " + std::to_string(line) + ", column " + std::to_string(column);
    };
    for (const char c : text) {
        // Counts bytes, so a two-byte UTF-8 character moves the column by two.
        ++column;
        if (c == '\0') return at("a NUL byte");
        if (c == '\n') {
            ++line;
            column = 0;
        }
        if (inString) {
            // Must come before the update of escaped, as it needs the previous character's value.
            // After one backslash a quote stays inside the string; after two, the second has
            // cleared the flag and the quote ends it.
            inString = escaped || c != '"';
            escaped = !escaped && c == '\\';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Exactly MaxJsonDepth levels still pass; brackets inside strings never get here.
            if (++depth > MaxJsonDepth)
                return at(("nested deeper than " + std::to_string(MaxJsonDepth) + " levels").c_str());
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

std::string ParseProblem(const std::exception& error) {
    // "[json.exception.parse_error.101] parse error at line 2, column 10: ..." without its tag.
    const std::string what = error.what();
    const std::size_t tagEnd = what.find("] ");
    // Skips the two characters of the "] " that ends the tag; a message without one is kept whole.
    return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

} // namespace Detail

namespace Serialization {

std::optional<Json> Parse(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "no JSON: the text is empty";
        return std::nullopt;
    }
    if (std::string problem = Engine::Detail::JsonTextProblem(text); !problem.empty()) {
        error = "not JSON: " + problem;
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        error = "not JSON: " + Engine::Detail::ParseProblem(e);
        return std::nullopt;
    }
}

bool TryRead(const Json& json, void* value, std::type_index type, std::string& error) {
    ReadContext context("", ReadContext::UnknownKeys::Ignore);
    try {
        context.Read(json, value, type);
        return true;
    } catch (const AssetError& e) {
        // Only AssetError becomes a false result; other exceptions go on to the caller.
        error = e.what();
        return false;
    }
}

} // namespace Serialization
} // namespace Engine
