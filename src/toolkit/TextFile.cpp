/*
 * Encodes the text as UTF-8 and returns replaceFile's result unchanged.
 */
#include "TextFile.h"

#include "KeptFile.h"

namespace tempirel::toolkit {

std::optional<QString> writeTextFile(const QString& path, const QString& text)
{
    return replaceFile(path, text.toUtf8());
}

} // namespace tempirel::toolkit
