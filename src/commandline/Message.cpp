#include "Message.h"

#include "FilledText.h"
#include "Messages.h"

namespace tempirel::commandline {

std::string messageText(const Message& message, bool english)
{
    const std::string_view text = english ? englishText(message.text) : message.text;
    std::vector<std::string> arguments = message.arguments;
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
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f)
            shown.append("\\x").append(1, Hex[byte >> 4]).append(1, Hex[byte & 15]);
        else
            shown += c;
    }
    return shown;
}

MessageError::MessageError(Message message) : Exception(messageText(message, false)), message_(std::move(message)) {}

} // namespace tempirel::commandline
