#include "Messages.h"

#include "EnglishTexts.h"
#include "FrameUnt.h"

namespace tempirel::commandline {

std::string_view englishText(std::string_view source)
{
    for (const auto& [text, english] : EnglishTexts)
        if (text == source)
            return english;
    return source;
}

void ErrorMessages::showMessage(std::string_view text)
{
    // The core's one message quotes a piece of a time code; its translation
    // is written with "%1" where the piece goes.
    const auto piece = core::notANumberPiece(text);
    if (!english_ || !piece) {
        err_.line(text);
        return;
    }
    const std::string source = std::string(core::NotANumberBefore).append("%1").append(core::NotANumberAfter);
    std::string message(englishText(source));
    if (const std::size_t at = message.find("%1"); at != std::string::npos)
        message.replace(at, 2, *piece);
    err_.line(message);
}

} // namespace tempirel::commandline
