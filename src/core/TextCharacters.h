#pragma once

// The classes of character that every reader of a time code's text shares:
// the command line's lines and operands, the window's field and its pieces.

namespace tempirel::core {

// An ASCII decimal digit; no other script's digits are a time code's.
constexpr bool isDecimalDigit(char32_t c) noexcept { return c >= U'0' && c <= U'9'; }

// A blank, a tab, or a line or page break (\t \n \v \f \r), as the C
// locale's isspace has them.
constexpr bool isBlank(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace tempirel::core
