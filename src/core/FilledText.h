#pragma once

// The places of a message's text, "%1" to "%9", filled with their values,
// the same way for the core's messages and the command line's.

#include <span>
#include <string>
#include <string_view>

namespace tempirel::core {

// `text` with each "%N" whose value `values` has (N from 1) replaced by it,
// in one pass, so that a value's own "%1" stays as it is; any other "%"
// stays too.
std::string filledText(std::string_view text, std::span<const std::string> values);

} // namespace tempirel::core
