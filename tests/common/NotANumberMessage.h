#pragma once

#include <string>
#include <string_view>

// The message StrToIntOrZero shows for a piece that is not a number.
inline std::string notANumberMessage(std::string_view piece)
{
    return "A seqüência \"" + std::string(piece) +
           "\" não é um valor inteiro válido. O valor considerado foi zero.";
}
