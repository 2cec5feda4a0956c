#pragma once

#include <cstddef>
#include <string_view>

namespace tempirel::core {

// Byte length of the UTF-8 character that starts at byte `pos` of `text`
// (pos < text.size()). A byte that does not start a well-formed sequence
// counts as a character of its own, so that any byte string splits into
// characters and no byte is lost.
std::size_t utf8CharLength(std::string_view text, std::size_t pos) noexcept;

} // namespace tempirel::core
