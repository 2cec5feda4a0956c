#pragma once

#include <QString>

class QWidget;

namespace tempirel::toolkit {

// Asks where a file is to be saved: the desktop's save dialog, or a fake in
// tests.
class FileSaveDialog {
public:
    // The path chosen, or empty when the user cancelled.
    virtual QString fileToSave(QWidget* parent, const QString& caption, const QString& suggestedName,
                               const QString& filter) = 0;

protected:
    ~FileSaveDialog() = default;
};

// Qt's save dialog, which asks before a file is replaced.
class SystemFileSaveDialog : public FileSaveDialog {
public:
    QString fileToSave(QWidget* parent, const QString& caption, const QString& suggestedName,
                       const QString& filter) override;
};

} // namespace tempirel::toolkit
