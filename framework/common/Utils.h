#pragma once
// General helpers of the company library: the number-suffix formatter, tolerant number parsing,
// version checks, the consent flag, plane distances and projections, the clamped remap, text
// checks and time stamps. Numbers are single precision unless said otherwise; texts use "." as
// the decimal separator on every device.
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace Selvane::Common::Misc {

class Utils {
public:
    Utils() = delete;

    // The short form of a count: at most one decimal below 100, a whole number below 1000, then
    // the whole number of thousands "k", millions "m", billions "b", "tr", "qa", "qu", "sx", "sp",
    // "ot", "nn", "dc" and "ud" (10^36 and above); halves round away from zero after the row is
    // chosen (999 600 gives "1000k"). Negative values take the first row; NaN gives "".
    static std::string FormatFloat(float value);
    // Reads a number written with "," or "." as the decimal separator, blanks, a sign, brackets for
    // a negative value and an exponent allowed; anything else throws std::invalid_argument.
    static float StringToFloat(std::string_view value);
    // The layer mask of every layer 0 to 31 whose colliders meet those of currentLayer, as the
    // physics layer-collision matrix says; a layer outside 0..31 throws std::out_of_range.
    static int GetPhysicsLayerMask(int currentLayer);

    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };
    // Sets the material's "_SrcBlend", "_DstBlend" and "_ZWrite", its alpha keywords and its render
    // queue for the blend mode; any other value changes nothing.
    static void ChangeRenderMode(Engine::Material& standardShaderMaterial, BlendMode blendMode);

    class App {
    public:
        // (major, minor, 0) of a version text such as "v1.2.3" (letters and blanks are dropped,
        // what follows the second "." is not read); fewer than two parts throw std::out_of_range,
        // a major or minor that is not a number std::invalid_argument.
        static std::tuple<int, int, int> ParseVersion(std::string_view version);
        // Whether each part of the app's version is at least the same part of the needed one
        // (part by part, not in dictionary order: 2.1 does not satisfy 1.2).
        static bool IsVersionPlayable(const std::tuple<int, int, int>& neededVersion,
                                      const std::tuple<int, int, int>& appVersion);
        // The player's consent, kept in the preferences store under "GDPRConsent" (1 = given).
        static bool GdprConsent();
        static void GdprConsent(bool value);
    };

    class Math {
    public:
        // Squared distance in the ground plane (x, z).
        static float PlaneDistSquared(const Engine::Vector3& a, const Engine::Vector3& b);
        // Squared distance in the screen plane (x, y).
        static float PlaneDistSquared2D(const Engine::Vector3& a, const Engine::Vector3& b);
        static bool IsPlaneDistCloser(const Engine::Vector3& a, const Engine::Vector3& b, float dist);
        static bool IsPlaneDistFarther(const Engine::Vector3& a, const Engine::Vector3& b, float dist);
        // The point's orthogonal projection onto the line through a and b; a when a equals b.
        static Engine::Vector2 GetProjection(const Engine::Vector2& point, const Engine::Vector2& a,
                                             const Engine::Vector2& b);
        // val mapped from [from1, to1] onto [from2, to2] and kept inside the output range, whichever
        // way it runs; from2 when the input range is empty.
        static float Remap(float val, float from1, float to1, float from2, float to2);
        // The float Remap on x, y and z separately.
        static Engine::Vector3 Remap(const Engine::Vector3& val, const Engine::Vector3& from1,
                                     const Engine::Vector3& to1, const Engine::Vector3& from2,
                                     const Engine::Vector3& to2);
    };

    class String {
    public:
        // Whether the UTF-8 text holds a Cyrillic letter of the Russian alphabet (ё and Ё included).
        static bool DoesContainCyrillicSymbols(std::string_view text);
        // `length` characters of A-Z and 0-9 from a generator seeded from the clock: two calls in
        // the same clock tick give the same text, so it is no identifier.
        static std::string RandomString(int length);
    };

    class Time {
    public:
        // A point in time to the millisecond, UTC; it spans years 1 to 9999.
        using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

        // Seconds from midnight of 1 January of year 1 to the local time now.
        static double SecondsNow();
        // 1970-01-01 00:00 UTC plus the milliseconds the text holds (nullopt counts as 0). A text
        // that is not a number throws std::invalid_argument; a time outside years 1 to 9999 throws
        // ArgumentOutOfRangeException.
        static DateTime UnixTimestampToDateTime(const std::optional<std::string>& timestamp);
        // Whole milliseconds (rounded down) from 1970-01-01 00:00 UTC.
        template <class Duration>
        static double ConvertDateTimeToUnixTimestamp(std::chrono::sys_time<Duration> dateTime) {
            return static_cast<double>(
                std::chrono::floor<std::chrono::milliseconds>(dateTime.time_since_epoch()).count());
        }
    };

    // Virtual screen coordinates of a 750 x 1334 portrait design.
    class UI {
    public:
        // The virtual size of the screen: the short side 750 when the screen is at least 1.5 times
        // as long as wide, else the long side 1334, the other side following the screen's shape;
        // (short, long) in portrait (height above width), (long, short) otherwise; whole numbers.
        static Engine::Vector2 UIScreenSize();
        // A screen point in pixels as a point of the virtual screen.
        static Engine::Vector2 InputToVirtualCoords(float x, float y);
        static Engine::Vector2 InputToVirtualCoords(const Engine::Vector2& input) {
            return InputToVirtualCoords(input.x, input.y);
        }
        // The anchored position in `to` that puts a point at `from`'s pivot (overlay canvas).
        static Engine::Vector2 SwitchToRectTransform(const Engine::RectTransform& from,
                                                     const Engine::RectTransform& to);
    };
};

} // namespace Selvane::Common::Misc
