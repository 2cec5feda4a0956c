#pragma once

#include <QFile>

namespace tempirel::toolkit {

// Puts what was written to `file` on the disk: Qt flushes to the system, not
// to the disk, but for QSaveFile's commit.
bool syncToDisk(const QFile& file);

} // namespace tempirel::toolkit
