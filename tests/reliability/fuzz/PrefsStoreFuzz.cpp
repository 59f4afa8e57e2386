// The preferences store's reader on any text: it never crashes, refuses what it cannot read, and
// whatever it reads writes back as a file that reads the same and writes the same bytes again.
#include "FuzzEntry.h"

#include "engine/assets/detail/StoreText.h"

#include <cmath>
#include <string_view>

namespace {

using Engine::Detail::DecodedStore;
using Engine::Detail::StoreList;
using Reliability::Require;

StoreList Listed(const DecodedStore& decoded) {
    return StoreList(decoded.entries.begin(), decoded.entries.end());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine::Detail;
    const DecodedStore decoded = DecodeStore(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.problem.empty()) {
        Require(decoded.entries.empty() && decoded.badEntries.empty(), "a refused text keeps entries");
        return 0;
    }
    for (const auto& [key, value] : decoded.entries) {
        Require(IsValidUtf8(key), "a key read is not valid UTF-8");
        if (const auto* text = std::get_if<std::string>(&value))
            Require(IsValidUtf8(*text), "a string read is not valid UTF-8");
        if (const auto* number = std::get_if<float>(&value))
            Require(std::isfinite(*number), "a float read is not finite");
    }
    const std::string encoded = EncodeStore(Listed(decoded));
    const DecodedStore again = DecodeStore(encoded);
    Require(again.problem.empty() && again.badEntries.empty(), "the written store does not read back");
    Require(again.entries == decoded.entries, "the written store reads back other values");
    Require(EncodeStore(Listed(again)) == encoded, "the store read back writes other bytes");
    return 0;
}
