#include "StateFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace tempirel::toolkit {

QString stateFolder()
{
    // Qt 6.4 has no state location (6.7 adds it). A relative path is no
    // base folder, as the XDG base directory rules say.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir(base).filePath(QCoreApplication::applicationName());
}

} // namespace tempirel::toolkit
