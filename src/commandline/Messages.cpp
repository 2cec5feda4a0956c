#include "Messages.h"

#include "EnglishTexts.h"
#include "FrameUnt.h"
#include "Message.h"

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
    if (!piece) {
        err_.line(text);
        return;
    }
    const std::string source = std::string(core::NotANumberBefore).append("%1").append(core::NotANumberAfter);
    err_.line(messageText(Message{source, {printableBytes(*piece)}}, english_));
}

} // namespace tempirel::commandline
