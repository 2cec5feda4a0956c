#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Errors.h"
#include "MessageDialog.h"
#include "Output.h"

namespace tempirel::commandline {

// Marks a text of the command line's own, written in Portuguese (Brazil) as
// the window's are. lupdate reads it as QT_TRANSLATE_NOOP and keeps the text
// and its English in the translation file, under `context`; englishText
// finds the English there.
constexpr std::string_view translatable(std::string_view /*context*/, std::string_view text) { return text; }

// A text of the command line's own with what goes in its %1, %2...: the
// words of the user in it are already made printable (printableBytes).
struct Message {
    std::string_view text;
    std::vector<std::string> arguments;
    // Texts of their own that fill the places after the arguments, each in
    // the language of the whole.
    std::vector<Message> parts = {};
};

// The message in the user's language, its arguments in place.
std::string messageText(const Message& message, bool english);

// Each byte that is not printable ASCII (a control character, a byte of a
// UTF-8 sequence, an invalid one, a byte-order mark) written \xHH, so that
// a message shows what the program read and an input cannot drive the
// terminal.
std::string printableBytes(std::string_view text);

// A failure of the command line's own, told in the user's language. What()
// and message() give the Portuguese text.
class MessageError : public base::Exception {
public:
    explicit MessageError(Message message);
    const Message& text() const noexcept { return message_; }

private:
    Message message_;
};

// The English of a window text or of one of the command line's own, or the
// text itself when it has none.
std::string_view englishText(std::string_view source);

// The window's messages on standard error, in the user's language as the
// window would show them, the piece they quote made printable; the run goes
// on.
class ErrorMessages final : public base::MessageDialog {
public:
    ErrorMessages(ErrorOutput& err, bool english) : err_(err), english_(english) {}
    void showMessage(std::string_view text) override;

private:
    ErrorOutput& err_;
    bool english_;
};

} // namespace tempirel::commandline
