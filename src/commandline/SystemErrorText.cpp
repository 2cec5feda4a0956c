#include "SystemErrorText.h"

#include <cstring>
#include <locale.h>

namespace tempirel::commandline {

std::string systemErrorText(int error, bool english)
{
#if defined(__GLIBC__)
    // Asked of the locale itself, not of setlocale: the command line never
    // sets the process's locale, and a calculation must not pay for it.
    if (!english)
        if (const locale_t portuguese = ::newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, "pt_BR.UTF-8", locale_t(0))) {
            std::string text = ::strerror_l(error, portuguese);
            ::freelocale(portuguese);
            return text;
        }
#else
    (void)english;
#endif
    return std::strerror(error);
}

} // namespace tempirel::commandline
