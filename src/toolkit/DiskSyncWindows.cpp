/*
 * Forces a file to disk with _commit; data in QFile's buffer needs flush() first.
 */
#include "DiskSync.h"

#include <io.h>

namespace tempirel::toolkit {

bool syncToDisk(const QFile& file) { return ::_commit(file.handle()) == 0; }

} // namespace tempirel::toolkit
