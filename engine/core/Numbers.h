#pragma once
// Number rounding and text in the game's conventions, culture-invariant ("." decimal point).
#include <string>

namespace Engine::Numbers {

// Rounds to the nearest integer, ties to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfToEven(double value);
// Rounds to `digits` decimals, ties to even on the decimal value (2.345 -> 2.34 where exact).
double RoundHalfToEven(double value, int digits);
// Rounds to the nearest integer, ties away from zero (2.5 -> 3, -2.5 -> -3).
double RoundHalfAwayFromZero(double value);

// Shortest text that reads back as the same float ("1.5", "2", "37.5", "1E+07").
std::string ToText(float value);
std::string ToText(double value);
// The general form with at most `significantDigits` significant digits, trailing zeros dropped
// (7 for a float: 0.1f + 0.2f gives "0.3", 16.099998f gives "16.1"), exponents past the digits
// as "1.234568E+07".
std::string ToGeneralText(double value, int significantDigits);
// Fixed decimals with ties away from zero on the exact value: ("F0", 2.5) -> "3".
std::string FormatFixed(double value, int decimals);
// Up to `maxDecimals` decimals, trailing zeros dropped, ties away from zero: ("0.#", 2.25) -> "2.3".
std::string FormatOptionalDecimals(double value, int maxDecimals);

} // namespace Engine::Numbers
