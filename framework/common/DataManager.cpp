/*
 * Reads preference keys while telling a missing key from one that holds another kind, and words
 * the log messages for bad saved data. Each reader probes the key with two defaults before the
 * real read, hands back the caller's default on a mismatch and sets wrongKind. The readers log
 * nothing themselves.
 */
#include "framework/common/DataManager.h"

#include "engine/assets/PlayerPrefs.h"
#include "engine/core/Log.h"

namespace Selvane::Common::Modules::Data::Prefs {
namespace {
// The store answers a read of another kind with the caller's default, so a key that answers two
// different defaults holds another kind.
template <class V, class Get> bool HoldsOtherKind(std::string_view key, V one, V other, Get get) {
    // HasKey comes first because a missing key would echo both defaults too. Two probes are needed
    // since a stored value may equal one of them: a stored int 0 matches the probe with 0 but
    // answers 0 to the probe with 1, so it counts as an int.
    return Engine::PlayerPrefs::HasKey(key) && get(key, one) == one && get(key, other) == other;
}
} // namespace

int ReadInt(std::string_view key, int noKeyValue, bool& wrongKind) {
    wrongKind = HoldsOtherKind(key, 0, 1, Engine::PlayerPrefs::GetInt);
    return wrongKind ? noKeyValue : Engine::PlayerPrefs::GetInt(key, noKeyValue);
}

float ReadFloat(std::string_view key, float noKeyValue, bool& wrongKind) {
    wrongKind = false;
    // A stored int 3 echoes 0.0 and 1.0 here, then answers 3 to both int probes below, so the
    // result is 3.0 and wrongKind stays false.
    if (!HoldsOtherKind(key, 0.0f, 1.0f, Engine::PlayerPrefs::GetFloat))
        return Engine::PlayerPrefs::GetFloat(key, noKeyValue);
    // A whole number saved as an int is still a number.
    if (!HoldsOtherKind(key, 0, 1, Engine::PlayerPrefs::GetInt))
        return static_cast<float>(Engine::PlayerPrefs::GetInt(key, 0));
    wrongKind = true;
    return noKeyValue;
}

std::string ReadString(std::string_view key, std::string_view noKeyValue, bool& wrongKind) {
    auto get = [](std::string_view k, std::string_view fallback) {
        return Engine::PlayerPrefs::GetString(k, fallback);
    };
    // A stored "-" passes as a string, because it answers the first probe with "-", which is not
    // empty.
    wrongKind = Engine::PlayerPrefs::HasKey(key) && get(key, "").empty() && get(key, "-") == "-";
    return wrongKind ? std::string(noKeyValue) : get(key, noKeyValue);
}

void ReportWrongKind(std::string_view key, std::string_view expected) {
    Engine::Debug::LogWarning("[DataManager]: the saved value of \"" + std::string(key) + "\" is not " +
                              std::string(expected) +
                              "; it starts from its default and is kept until the value changes");
}

void ReportBadSerialized(std::string_view key, const std::string& problem) {
    std::string text =
        "[DataManager]: couldn't get correct data for serializable from key \"" + std::string(key) + "\"";
    if (!problem.empty()) text += " (" + problem + ")";
    Engine::Debug::LogError(text);
}

} // namespace Selvane::Common::Modules::Data::Prefs
