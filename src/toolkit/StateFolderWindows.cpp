/*
 * Takes the folder from Qt, whose path includes the application's name.
 */
#include "StateFolder.h"

#include <QStandardPaths>

namespace tempirel::toolkit {

QString stateFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation); }

} // namespace tempirel::toolkit
