#pragma once

#include <QString>
#include <QStringList>

#include "Clipboard.h"
#include "ConfirmDialog.h"
#include "ErrorBox.h"
#include "FileSaveDialog.h"
#include "RecordingDialog.h"

// A stand-in for the error box that notes what it was asked to show, as
// "caption|text".
class RecordingErrorBox : public tempirel::toolkit::ErrorBox {
public:
    void showError(const QString& caption, const QString& text) override { shown << caption + u'|' + text; }
    QStringList shown;
};

// A stand-in for the clipboard that keeps what was copied, in order.
class RecordingClipboard : public tempirel::toolkit::Clipboard {
public:
    void setText(const QString& text) override { copied << text; }
    QStringList copied;
};

// A stand-in for the save dialog that gives the path it was set to (empty:
// cancelled) and notes each time it was asked.
class FakeFileSaveDialog : public tempirel::toolkit::FileSaveDialog {
public:
    QString fileToSave(QWidget*, const QString&, const QString& suggestedName, const QString&) override
    {
        asked << suggestedName;
        return path;
    }
    QString path;
    QStringList asked;
};

// A stand-in for the question box that gives the answer it was set to and
// notes each question.
class FakeConfirmDialog : public tempirel::toolkit::ConfirmDialog {
public:
    bool confirm(QWidget*, const QString& question) override
    {
        asked << question;
        return answer;
    }
    bool answer = true;
    QStringList asked;
};

// The messages a dialog was asked to show, as the window's texts.
inline QStringList texts(const RecordingDialog& dialog)
{
    QStringList texts;
    for (const std::string& message : dialog.messages)
        texts << QString::fromStdString(message);
    return texts;
}
