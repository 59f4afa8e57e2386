/*
 * Rounds numbers and writes them as text. The fixed and optional-decimal forms share
 * FixedAwayFromZero, which rounds the digits of the magnitude by hand, and WithSign, which puts
 * the sign back last. The shortest and general forms let fmt choose the digits and pass through
 * ExponentStyle. NaN and infinities are handled in ToText, to which the other text functions send
 * them.
 */
#include "engine/core/Numbers.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine::Numbers {
namespace {

// Decimal text of |value| rounded to `decimals`, ties away from zero on the exact binary value.
std::string FixedAwayFromZero(double value, int decimals) {
    // 40 extra digits are far more than it takes to tell an exact tie from a near one.
    std::string exact = fmt::format("{:.{}f}", std::fabs(value), decimals + 40);
    std::size_t dot = exact.find('.');
    std::string digits = exact.substr(0, dot) + exact.substr(dot + 1, static_cast<std::size_t>(decimals));
    // The first dropped digit decides. 2.25 to one decimal keeps "22" and drops a 5, giving "2.3";
    // 1.005 to two gives "1.00", because its stored value lies just below the tie.
    const bool roundUp = exact[dot + 1 + static_cast<std::size_t>(decimals)] >= '5';
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        // Carries through trailing nines: 9.97 to one decimal goes from "99" to "00", then gains a
        // leading 1, and the point is set again to give "10.0".
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[static_cast<std::size_t>(i)];
    }
    std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    std::string out = digits.substr(0, intLen);
    if (decimals > 0) out += "." + digits.substr(intLen);
    return out;
}

bool AllZero(const std::string& text) {
    for (char c : text)
        if (c != '0' && c != '.') return false;
    return true;
}

std::string WithSign(double value, std::string magnitude) {
    // A negative value that rounds to nothing loses its minus: -0.04 to one decimal is "0.0".
    return std::signbit(value) && !AllZero(magnitude) ? "-" + magnitude : magnitude;
}

std::string ExponentStyle(std::string text) {
    // The game writes exponents as "1E+08".
    std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    text[e] = 'E';
    // Adds a missing plus and pads the exponent to two digits, so "1e5" would become "1E+05".
    if (e + 1 < text.size() && text[e + 1] != '-' && text[e + 1] != '+') text.insert(e + 1, "+");
    std::size_t digitsAt = e + 2;
    if (text.size() - digitsAt < 2) text.insert(digitsAt, "0");
    return text;
}

} // namespace

double RoundHalfToEven(double value) {
    // nearbyint follows the current floating-point rounding mode; ties go to even under the
    // default one.
    return std::nearbyint(value);
}

double RoundHalfToEven(double value, int digits) {
    if (digits <= 0) return std::nearbyint(value);
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    // At this size a double has no fraction left to round, and an overflowed product could not be
    // scaled back, so the value is returned as it came.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 1e16) return value;
    return std::nearbyint(scaled) / scale;
}

double RoundHalfAwayFromZero(double value) {
    return std::round(value);
}

std::string ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Formatted as a float on purpose: 0.1f gives "0.1", whereas widened to double it would show
    // the extra digits of its binary value.
    return ExponentStyle(fmt::format("{}", value));
}

std::string ToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return ExponentStyle(fmt::format("{}", value));
}

std::string ToGeneralText(double value, int significantDigits) {
    if (!std::isfinite(value)) return ToText(value);
    return ExponentStyle(fmt::format("{:.{}g}", value, significantDigits < 1 ? 1 : significantDigits));
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return ToText(value);
    if (decimals < 0) decimals = 0;
    return WithSign(value, FixedAwayFromZero(value, decimals));
}

std::string FormatOptionalDecimals(double value, int maxDecimals) {
    if (!std::isfinite(value)) return ToText(value);
    std::string text = FixedAwayFromZero(value, maxDecimals < 0 ? 0 : maxDecimals);
    // Without a point the zeros belong to the integer: "100" must not shrink to "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return WithSign(value, text);
}

} // namespace Engine::Numbers
