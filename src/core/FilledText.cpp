/*
 * Builds the result in a separate string, so the scan never looks inside a value it has put in.
 */
#include "FilledText.h"

namespace tempirel::core {

std::string filledText(std::string_view text, std::span<const std::string> values)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[at + 1] - '1');
            // With one value, "%2" has index 1 and is copied unchanged.
            if (index < values.size()) {
                filled += values[index];
                ++at;
                continue;
            }
        }
        filled += text[at];
    }
    return filled;
}

} // namespace tempirel::core
