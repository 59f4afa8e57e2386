/*
 * Gathers stateless helpers for number text, material blending, versions, stored consent, plane
 * geometry, strings, time and interface coordinates. ParseNumber serves both StringToFloat and the
 * timestamp conversion, while version parts have a stricter integer parser; all of them report
 * malformed text through NotANumber as std::invalid_argument. The distance comparisons build on
 * PlaneDistSquared, and InputToVirtualCoords on UIScreenSize.
 */
#include "framework/common/Utils.h"

#include "engine/assets/PlayerPrefs.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Numbers.h"
#include "engine/core/Screen.h"
#include "engine/core/Utf8.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

namespace Selvane::Common::Misc {

namespace {

// Shared by both GdprConsent overloads; a changed key would make answers that players have already
// stored count as no consent.
constexpr std::string_view ConsentKey = "GDPRConsent";
// Seconds from 0001-01-01 to 1970-01-01.
constexpr double SecondsBeforeUnixEpoch = 62135596800.0;
// Milliseconds from 1970-01-01 to the first and past the last instant of years 1 to 9999.
constexpr double FirstMilliseconds = -62135596800000.0;
constexpr double LastMilliseconds = 253402300800000.0;

[[noreturn]] void NotANumber() {
    throw std::invalid_argument("Input string was not in a correct format.");
}

// A fixed ASCII set, so the result does not depend on the locale and bytes of multi-byte
// characters are never taken for blanks.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Returns a view into the caller's text, which must outlive it; text of blanks alone gives an
// empty view.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A number in the invariant form: blanks around it, a leading or trailing sign or brackets for a
// negative value, a "." decimal point and an exponent.
template <class T> T ParseNumber(std::string_view text) {
    text = Trim(text);
    bool negative = false;
    // Just one of the three negative notations is taken off: "(5)", "-5" and "5-" all give -5.
    // Trimming again afterwards lets "- 5" through as well.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = Trim(text.substr(1, text.size() - 2));
    } else if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text = Trim(text.substr(1));
    } else if (!text.empty() && (text.back() == '-' || text.back() == '+')) {
        negative = text.back() == '-';
        text = Trim(text.substr(0, text.size() - 1));
    }
    // from_chars accepts a minus of its own, so without this check "--5" would be negated twice
    // and come out as 5.
    if (text.empty() || text.front() == '-' || text.front() == '+') NotANumber();
    T value{};
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Tested before the range error, because from_chars also reports where an out-of-range number
    // ends; "1e50x" is therefore refused rather than turned into infinity.
    if (end != text.data() + text.size()) NotANumber();
    if (error == std::errc::result_out_of_range) {
        // Too large becomes infinity and too small zero, as the parser of the original platform does.
        double magnitude = 0;
        // from_chars does not say in which direction the range was left, so a float is read again
        // as a double: "1e50" gives 1e50 and becomes infinity, "1e-60" gives a tiny value and
        // becomes zero.
        std::from_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::general);
        value = std::fabs(magnitude) > 1 || std::isinf(magnitude) ? std::numeric_limits<T>::infinity() : T{0};
    } else if (error != std::errc()) {
        NotANumber();
    }
    return negative ? -value : value;
}

// The whole part must be one integer that fits an int. Blanks, an empty part and overflow all
// throw; nothing is saturated as in ParseNumber.
int ParseVersionPart(std::string_view part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) NotANumber();
    return value;
}

} // namespace

std::string Utils::FormatFloat(float value) {
    struct Row {
        float from;
        const char* suffix;
    };
    static constexpr std::array<Row, 12> rows = {{{1e3f, "k"},
                                                  {1e6f, "m"},
                                                  {1e9f, "b"},
                                                  {1e12f, "tr"},
                                                  {1e15f, "qa"},
                                                  {1e18f, "qu"},
                                                  {1e21f, "sx"},
                                                  {1e24f, "sp"},
                                                  {1e27f, "ot"},
                                                  {1e30f, "nn"},
                                                  {1e33f, "dc"},
                                                  {1e36f, "ud"}}};
    // NaN fails every comparison below, so it would reach the table search, match no row and
    // dereference the end iterator.
    if (std::isnan(value)) return "";
    // Negative values of any size also leave here, so they never get a suffix.
    if (value < 100) return Engine::Numbers::FormatOptionalDecimals(value, 1);
    if (value < 1000) return Engine::Numbers::FormatFixed(value, 0);
    // Searched from the largest threshold down, so the first hit is the biggest unit that fits.
    // The value is at least 1000 here, which guarantees a match: 2300000 skips the rows down to
    // "m" and prints as "2m".
    const Row& row =
        *std::find_if(rows.rbegin(), rows.rend(), [value](const Row& r) { return value >= r.from; });
    return Engine::Numbers::FormatFixed(value / row.from, 0) + row.suffix;
}

float Utils::StringToFloat(std::string_view value) {
    std::string text(value);
    // Accepts a decimal comma, so "1,5" is 1.5. Commas are not group separators: "1,234.5" becomes
    // "1.234.5" and throws.
    std::replace(text.begin(), text.end(), ',', '.');
    return ParseNumber<float>(text);
}

void Utils::ChangeRenderMode(Engine::Material& material, BlendMode blendMode) {
    struct Mode {
        int srcBlend, dstBlend, zWrite;
        bool alphaTest, alphaBlend, alphaPremultiply;
        int renderQueue;
    };
    // Indexed by the numeric value of BlendMode, so the rows must stay in the order of its
    // enumerators.
    static constexpr Mode modes[] = {{1, 0, 1, false, false, false, -1},
                                     {1, 0, 1, true, false, false, 2450},
                                     {5, 10, 0, false, true, false, 3000},
                                     {1, 10, 0, false, false, true, 3000}};
    const int index = static_cast<int>(blendMode);
    // An unknown mode leaves the material untouched.
    if (index < 0 || index > 3) return;
    const Mode& m = modes[index];
    material.SetInt("_SrcBlend", m.srcBlend);
    material.SetInt("_DstBlend", m.dstBlend);
    material.SetInt("_ZWrite", m.zWrite);
    // Each keyword is switched on or off explicitly, so nothing from the material's previous mode
    // lingers.
    auto keyword = [&](const char* name, bool on) {
        on ? material.EnableKeyword(name) : material.DisableKeyword(name);
    };
    keyword("_ALPHATEST_ON", m.alphaTest);
    keyword("_ALPHABLEND_ON", m.alphaBlend);
    keyword("_ALPHAPREMULTIPLY_ON", m.alphaPremultiply);
    material.renderQueue(m.renderQueue);
}

int Utils::GetPhysicsLayerMask(int currentLayer) {
    // Bit n is set when currentLayer collides with layer n; if only layers 0 and 2 are ignored,
    // the low four bits are 1010. Unsigned, so that the shift to bit 31 is well defined; a layer
    // that collides with everything gives -1.
    std::uint32_t mask = 0;
    for (int layer = 0; layer < 32; ++layer)
        if (!Engine::Physics::GetIgnoreLayerCollision(currentLayer, layer)) mask |= 1u << layer;
    return static_cast<int>(mask);
}

std::tuple<int, int, int> Utils::App::ParseVersion(std::string_view version) {
    std::string digits;
    // Drops ASCII letters and spaces only, so "v1.12b" becomes "1.12", whereas the dash in
    // "1.2-beta" stays and makes the second part fail to parse.
    for (char c : version)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ')) digits += c;
    // The parts are views into digits, which therefore must not change while they are in use.
    std::vector<std::string_view> parts;
    for (std::string_view rest = digits;;) {
        const std::size_t dot = rest.find('.');
        parts.push_back(rest.substr(0, dot));
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    if (parts.size() < 2) throw std::out_of_range("Index was outside the bounds of the array.");
    // Just the first two parts are parsed and the third component is always 0: "1.2.3" gives (1,
    // 2, 0).
    return {ParseVersionPart(parts[0]), ParseVersionPart(parts[1]), 0};
}

bool Utils::App::IsVersionPlayable(const std::tuple<int, int, int>& neededVersion,
                                   const std::tuple<int, int, int>& appVersion) {
    return std::get<0>(appVersion) >= std::get<0>(neededVersion) &&
           std::get<1>(appVersion) >= std::get<1>(neededVersion) &&
           std::get<2>(appVersion) >= std::get<2>(neededVersion);
}

bool Utils::App::GdprConsent() {
    // A player who has not answered yet has no key and counts as not consenting, as does any
    // stored value other than 1.
    return Engine::PlayerPrefs::HasKey(ConsentKey) && Engine::PlayerPrefs::GetInt(ConsentKey) == 1;
}

void Utils::App::GdprConsent(bool value) {
    Engine::PlayerPrefs::SetInt(ConsentKey, value ? 1 : 0);
}

// Measures in the x-z plane and ignores height: (0, 5, 0) and (3, 9, 4) give 9 + 16 = 25. Staying
// squared saves the root; compare it with a squared distance.
float Utils::Math::PlaneDistSquared(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dz = a.z - b.z;
    const float dx = b.x - a.x;
    return dz * dz + dx * dx;
}

// The same measure in the x-y plane, ignoring z.
float Utils::Math::PlaneDistSquared2D(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float dy = a.y - b.y;
    const float dx = b.x - a.x;
    return dy * dy + dx * dx;
}

bool Utils::Math::IsPlaneDistCloser(const Engine::Vector3& a, const Engine::Vector3& b, float dist) {
    // Strict, so a point at exactly dist is not closer and IsPlaneDistFarther reports it as
    // farther.
    return PlaneDistSquared(a, b) < dist * dist;
}

bool Utils::Math::IsPlaneDistFarther(const Engine::Vector3& a, const Engine::Vector3& b, float dist) {
    return !IsPlaneDistCloser(a, b, dist);
}

Engine::Vector2 Utils::Math::GetProjection(const Engine::Vector2& point, const Engine::Vector2& a,
                                           const Engine::Vector2& b) {
    const Engine::Vector2 d = b - a;
    // This is the squared length, which is what turns the dot product below into a fraction of the
    // way from a to b. The fraction is not clamped, so the result may lie beyond the segment: (12,
    // 3) projected on (0, 0)-(10, 0) gives (12, 0).
    const float length = glm::dot(d, d);
    // Coinciding ends define no line, and the division would be 0 / 0.
    if (length == 0) return a;
    return a + d * (glm::dot(point - a, d) / length);
}

float Utils::Math::Remap(float val, float from1, float to1, float from2, float to2) {
    // An empty source range would divide by zero.
    if (to1 == from1) return from2;
    const float r = from2 + (val - from1) / (to1 - from1) * (to2 - from2);
    // The target range may run downwards, but std::clamp needs its lower bound first. Mapping
    // 10..20 to 100..0, 15 gives 50, and 25 gives -50, which is clamped to 0.
    return std::clamp(r, std::min(from2, to2), std::max(from2, to2));
}

Engine::Vector3 Utils::Math::Remap(const Engine::Vector3& val, const Engine::Vector3& from1,
                                   const Engine::Vector3& to1, const Engine::Vector3& from2,
                                   const Engine::Vector3& to2) {
    // Each axis is mapped and clamped on its own.
    return {Remap(val.x, from1.x, to1.x, from2.x, to2.x), Remap(val.y, from1.y, to1.y, from2.y, to2.y),
            Remap(val.z, from1.z, to1.z, from2.z, to2.z)};
}

bool Utils::String::DoesContainCyrillicSymbols(std::string_view text) {
    // Decoded first because these letters take two bytes each in UTF-8 and cannot be compared as
    // single chars.
    std::u32string points;
    Engine::Utf8::DecodeSkipping(text, points);
    return std::any_of(points.begin(), points.end(), [](char32_t c) {
        // Ё and ё lie outside the contiguous А-Я and а-я blocks and need their own tests. Letters
        // of other Cyrillic alphabets, such as the Ukrainian і, do not count.
        return (c >= U'а' && c <= U'я') || (c >= U'А' && c <= U'Я') || c == U'ё' || c == U'Ё';
    });
}

std::string Utils::String::RandomString(int length) {
    static constexpr std::string_view chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    // Both bounds are inclusive, hence the minus one. A length of zero or less gives an empty
    // string.
    std::uniform_int_distribution<std::size_t> pick(0, chars.size() - 1);
    std::string text;
    for (int i = 0; i < length; ++i)
        text += chars[pick(generator)];
    return text;
}

double Utils::Time::SecondsNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Local wall-clock seconds since 0001-01-01, with the fraction kept. The zone offset is part
    // of the sum, so the value jumps when daylight saving time starts or ends. At this magnitude a
    // double resolves about 8 microseconds.
    return std::chrono::duration<double>(now.time_since_epoch()).count() +
           static_cast<double>(local.tm_gmtoff) + SecondsBeforeUnixEpoch;
}

Utils::Time::DateTime Utils::Time::UnixTimestampToDateTime(const std::optional<std::string>& timestamp) {
    // A missing timestamp means 0, the Unix epoch itself; a present but empty one throws as
    // malformed.
    const double milliseconds = timestamp ? ParseNumber<double>(*timestamp) : 0.0;
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(milliseconds >= FirstMilliseconds && milliseconds < LastMilliseconds))
        throw Engine::ArgumentOutOfRangeException(
            "The added or subtracted value results in an un-representable DateTime.");
    // Rounds to whole milliseconds, ties to even: "1500.5" becomes 1500, that is 1.5 seconds after
    // the epoch.
    return DateTime(std::chrono::round<std::chrono::milliseconds>(
        std::chrono::duration<double, std::milli>(milliseconds)));
}

Engine::Vector2 Utils::UI::UIScreenSize() {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    const bool portrait = height > width;
    const float ratio = portrait ? height / width : width / height;
    // From a ratio of 1.5 up the short side is held at 750 and the long one grows; below that the
    // long side is held at 1334. A 1080 x 1920 screen gives 750 x 1333, a 1000 x 1250 one gives
    // 1067 x 1334.
    const float shortSide = ratio >= 1.5f ? 750.0f : 1334.0f / ratio;
    const float longSide = ratio >= 1.5f ? 750.0f * ratio : 1334.0f;
    const auto round = [](float v) { return static_cast<float>(Engine::Numbers::RoundHalfToEven(v)); };
    return portrait ? Engine::Vector2(round(shortSide), round(longSide))
                    : Engine::Vector2(round(longSide), round(shortSide));
}

Engine::Vector2 Utils::UI::InputToVirtualCoords(float x, float y) {
    const Engine::Vector2 size = UIScreenSize();
    // Scales each axis separately and keeps the origin: on a 1080 x 1920 screen, (540, 960)
    // becomes (375, 666.5).
    return {size.x * x / static_cast<float>(Engine::Screen::width()),
            size.y * y / static_cast<float>(Engine::Screen::height())};
}

Engine::Vector2 Utils::UI::SwitchToRectTransform(const Engine::RectTransform& from,
                                                 const Engine::RectTransform& to) {
    const auto pivotOffset = [](const Engine::RectTransform& rt) {
        const Engine::Rect r = rt.rect();
        return Engine::Vector2(r.xMin() + r.width * rt.pivot().x, r.yMin() + r.height * rt.pivot().y);
    };
    // Without a camera (an overlay canvas) a world point is its own screen point.
    const Engine::Vector3 world = from.position();
    const Engine::Vector2 screen = Engine::Vector2(world.x, world.y) + pivotOffset(from);
    Engine::Vector2 local(0);
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, nullptr, local);
    // The point found in `to`'s local space is the shift it needs, so it is added to the current
    // anchored position. Neither element is moved; the caller applies the result.
    return to.anchoredPosition() + local - pivotOffset(to);
}

} // namespace Selvane::Common::Misc
