#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>

namespace tempirel::window {

// The host of the maker's web site, set by the build (TEMPIREL_WEB_SITE_HOST).
QString WebSiteHost();

// The about text: two paragraphs, the second ending with the web site host.
std::string aboutText();

// What a screen reader says of a control, by component name, in Portuguese
// (the source of the translations, context "TPrinc"). An empty name leaves
// the one the control shows (its text, a group's title, a count). The
// description, where a control has a hint, is the hint's long part; these
// are the exceptions.
struct AccessibleText {
    const char* component;
    const char* name;
    const char* description;
};
std::span<const AccessibleText> accessibleTexts();

// What a screen reader calls a frame count, the count included: the first
// time code's, the second's, the result's.
enum class FrameCount { First, Second, Result };
QString frameCountName(FrameCount count, const QString& number);

// What a screen reader says after a calculation.
QString resultAnnouncement(const QString& timeCode, const QString& frames);

// The names of the four operations, in the order of RGOp's items.
std::span<const char* const> operationNames();

} // namespace tempirel::window
