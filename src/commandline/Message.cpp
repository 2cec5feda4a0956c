/*
 * Turns messages into text in the run's language and makes quoted input printable. messageText
 * looks up the English by the Portuguese text and then fills the places; a text with no English
 * stays Portuguese.
 */
#include "Message.h"

#include "EnglishTexts.h"
#include "FilledText.h"
#include "FrameUnt.h"

namespace tempirel::commandline {

std::string messageText(const Message& message, bool english)
{
    const std::string_view text = english ? englishText(message.text) : message.text;
    std::vector<std::string> arguments = message.arguments;
    // Parts are numbered on from the arguments: with one argument and one part, the part fills %2.
    for (const Message& part : message.parts)
        arguments.push_back(messageText(part, english));
    return core::filledText(text, arguments);
}

std::string printableBytes(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative, which would break the comparisons and the index into Hex.
        // The byte 0xc3 is written \xc3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f)
            shown.append("\\x").append(1, Hex[byte >> 4]).append(1, Hex[byte & 15]);
        else
            shown += c;
    }
    return shown;
}

// The base is initialised first, so the text is made before the message is moved from.
MessageError::MessageError(Message message) : Exception(messageText(message, false)), message_(std::move(message)) {}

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
    // Message keeps only a view of its text, so this string has to live until messageText returns.
    const std::string source = std::string(core::NotANumberBefore).append("%1").append(core::NotANumberAfter);
    err_.line(messageText(Message{source, {printableBytes(*piece)}}, english_));
}

} // namespace tempirel::commandline
