#pragma once

#include <QString>
#include <optional>

namespace tempirel::toolkit {

// Writes `text` in UTF-8 to `path`, replacing the file whole or not at all
// (QSaveFile); gives the reason when it could not.
std::optional<QString> writeTextFile(const QString& path, const QString& text);

} // namespace tempirel::toolkit
