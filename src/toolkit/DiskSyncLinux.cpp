/*
 * Forces a file to disk with fsync; an unopened file (handle -1) gives false.
 */
#include "DiskSync.h"

#include <unistd.h>

namespace tempirel::toolkit {

bool syncToDisk(const QFile& file) { return ::fsync(file.handle()) == 0; }

} // namespace tempirel::toolkit
