/*
 * Turns the chosen platform into the entries Qt would try and into the argument array it starts
 * with; both ask chosenPlatform, so the two agree.
 */
#include "PlatformChoice.h"

#include <algorithm>
#include <string_view>

namespace tempirel::program {

namespace {

// Each entry of a platform list, without its options ("xcb:nograb").
std::vector<std::string> platformEntries(std::string_view platform)
{
    std::vector<std::string> entries;
    // For "xcb:nograb;wayland" start goes 0, 11, 19 and stops past the size, 18, giving xcb and
    // wayland; empty entries are skipped.
    for (std::size_t start = 0; start <= platform.size();) {
        const std::size_t end = std::min(platform.find(';', start), platform.size());
        const std::string_view entry = platform.substr(start, end - start);
        if (!entry.empty())
            entries.emplace_back(entry.substr(0, entry.find(':')));
        start = end + 1;
    }
    return entries;
}

} // namespace

std::vector<std::string> triedEntries(const DisplaySettings& settings)
{
    std::vector<std::string> entries = platformEntries(chosenPlatform(settings));
    if (entries.empty())
        entries.emplace_back(qtDefaultPlatform());
    return entries;
}

QtArguments::QtArguments(int argc, char** argv, const DisplaySettings& settings)
    : values_(argv, argv + argc), count_(argc)
{
    if (settings.platform.empty()) {
        platform_ = chosenPlatform(settings);
        if (!platform_.empty()) {
            // These point into the members, so this object must outlive the application object.
            values_.push_back(option_.data());
            values_.push_back(platform_.data());
            count_ += 2;
        }
    }
    // Ends the array as argv ends; count_ leaves it out.
    values_.push_back(nullptr);
}

} // namespace tempirel::program
