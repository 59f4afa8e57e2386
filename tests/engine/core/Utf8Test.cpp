/*
 * Feeds well-formed and malformed byte strings to the two decoders and compares the code points
 * they give. One parameterised test runs both decoders on each table row. A malformed part becomes
 * a replacement character in one result and disappears from the other, while the text around it
 * survives.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
    const char* name;
    std::string text;
    std::u32string replaced, skipped;
};
class Utf8Decoding : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Decoding, ReplacesOrSkipsEachMalformedPart) {
    // The old content shows that decoding overwrites the output string instead of appending to it.
    // The second decoder gets the first one's result for the same reason.
    std::u32string out = U"left over";
    Engine::Utf8::DecodeReplacing(GetParam().text, out);
    EXPECT_EQ(out, GetParam().replaced);
    Engine::Utf8::DecodeSkipping(GetParam().text, out);
    EXPECT_EQ(out, GetParam().skipped);
}

constexpr char32_t R = Engine::Utf8::Replacement;

// One malformed part can span several bytes. E2 82 is a valid start of a three-byte sequence, so
// it costs one R, but in C0 AF neither byte can begin or continue anything valid, so it costs two.
// F4 90 80 80 would be 0x110000, one past the last code point. Literals are split before a letter
// such as "a" because a hex escape would otherwise swallow it as another digit.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Decoding,
    ::testing::Values(Utf8Case{"Ascii", "tank", U"tank", U"tank"},
                      Utf8Case{"TwoThreeAndFourBytes", "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80",
                               U"\u00FC\u20AC\U0001F600", U"\u00FC\u20AC\U0001F600"},
                      Utf8Case{"StrayContinuation",
                               "\x80"
                               "a",
                               {R, U'a'},
                               U"a"},
                      Utf8Case{"CutShortAtTheEnd", "a\xE2\x82", {U'a', R}, U"a"},
                      Utf8Case{"CutShortBeforeAscii",
                               "\xE2\x82"
                               "a",
                               {R, U'a'},
                               U"a"},
                      Utf8Case{"OverlongSlash", "\xC0\xAF", {R, R}, U""},
                      Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}, U""},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", {R, R, R}, U""},
                      Utf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", {R, R, R, R}, U""},
                      Utf8Case{"LeadThatNeverStartsASequence",
                               "\xFF"
                               "b",
                               {R, U'b'},
                               U"b"},
                      Utf8Case{"Empty", "", U"", U""}),
    [](const ::testing::TestParamInfo<Utf8Case>& info) { return info.param.name; });

} // namespace
