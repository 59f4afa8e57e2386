#pragma once
// Checks on JSON text before it is parsed, for every reader of JSON files (content, saved data,
// input scripts).
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace Engine::Detail {

// Deeper nesting is refused: no file of ours comes near it, and every reader and error message
// that walks a value recurses once per level.
inline constexpr int MaxJsonDepth = 256;

// Empty when the text holds no NUL byte and nests at most MaxJsonDepth levels; else the problem
// with its place ("a NUL byte at line 3, column 9"). A NUL would end the parse early and let
// whatever follows it through unread.
std::string JsonTextProblem(std::string_view text);

// The reason of a parser error without the library's tag: "parse error at line 2, column 10: ...".
std::string ParseProblem(const std::exception& error);

} // namespace Engine::Detail
