#include "engine/assets/Json.h"

namespace Engine::Serialization {

std::optional<Json> Parse(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "no JSON: the text is empty";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 2, column 10: ..." without its tag.
        const std::string what = e.what();
        const std::size_t tagEnd = what.find("] ");
        error = "not JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2));
        return std::nullopt;
    }
}

bool TryRead(const Json& json, void* value, std::type_index type, std::string& error) {
    ReadContext context("", ReadContext::UnknownKeys::Ignore);
    try {
        context.Read(json, value, type);
        return true;
    } catch (const AssetError& e) {
        error = e.what();
        return false;
    }
}

} // namespace Engine::Serialization
