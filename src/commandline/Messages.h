#pragma once

#include <string>
#include <string_view>

#include "MessageDialog.h"
#include "Output.h"

namespace tempirel::commandline {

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

// The English of a window text, or the text itself when it has none.
std::string_view englishText(std::string_view source);

} // namespace tempirel::commandline
