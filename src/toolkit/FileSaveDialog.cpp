/*
 * Gets a save path from a modal dialog, without writing the file.
 */
#include "FileSaveDialog.h"

#include <QDir>
#include <QFileDialog>

namespace tempirel::toolkit {

QString SystemFileSaveDialog::fileToSave(QWidget* parent, const QString& caption, const QString& suggestedName,
                                         const QString& filter)
{
    // A bare name starts in the home directory; filePath() returns an absolute one unchanged.
    return QFileDialog::getSaveFileName(parent, caption, QDir::home().filePath(suggestedName), filter);
}

} // namespace tempirel::toolkit
