#pragma once

#include <string>
#include <string_view>

namespace tempirel::base {

// The text that the error report shows for an error message: a period is
// added when the message is not empty and its last character comes after "."
// ("Division by zero" gives "Division by zero."; a message ending in ".", "!"
// or a blank stays as it is). On UTF-8 the last byte of an accented
// character is above "." too, so it gets the period like any letter.
inline std::string reportText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text.push_back('.');
    return text;
}

} // namespace tempirel::base
