#pragma once

#include <QKeyCombination>
#include <QString>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tempirel::core {
struct TTimeCode;
}

namespace tempirel::window {

// A window text, written in Portuguese in the sources (context "TPrinc"),
// in the user's language.
QString translated(const char* text);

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

// What a screen reader says after a calculation: the result time code in
// words, then its frame count ("Resultado: 1 hora e 30 segundos, 108900
// frames"). The time code's pieces that are not zero are said in order, each
// with its unit, singular or plural; one all zero is "zero". A negative
// duration starts with "menos"; in one with fields of both signs (an odd
// frame rate) each negative piece has its own. Symbols would be read out one
// by one, so the time code's text is not said. A drop-frame result ends with
// "drop-frame".
QString resultAnnouncement(const core::TTimeCode& timeCode, std::int32_t frames, bool dropFrame = false);

// What the status bar and the screen reader are told when a pasted time code
// had a ';' before its frames while the Drop-frame box is unchecked.
QString semicolonFramesNote();
// ... and when Frames/s refused a text that does not fit its two characters.
QString frameRateNote();
// The words of the result's copy in one of the core's forms besides the
// window's own (which Ctrl+C in the result copies as shown): the form's
// name, the window key's name, the result's menu item and the key.
struct CopyFormWords {
    std::string_view form;
    const char* keyName;
    const char* text;
    QKeyCombination key;
};
// Nothing for a form the window offers no copy in.
const CopyFormWords* copyFormWords(std::string_view form);

// The names of the four operations, in the order of RGOp's items.
std::span<const char* const> operationNames();

// A time code and a frame count in words, as the announcement says them
// ("1 hora e 30 segundos", "108900 frames").
QString spokenDuration(const core::TTimeCode& timeCode);
QString spokenFrames(std::int32_t frames);

} // namespace tempirel::window
