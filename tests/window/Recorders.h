#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "ErrorBox.h"
#include "MessageDialog.h"

// Stand-ins for the error box and the message dialog that note what they
// were asked to show: "caption|text" and the text.
class RecordingErrorBox : public tempirel::toolkit::ErrorBox {
public:
    void showError(const QString& caption, const QString& text) override { shown << caption + u'|' + text; }
    QStringList shown;
};

class RecordingDialog : public tempirel::base::MessageDialog {
public:
    void showMessage(std::string_view text) override
    {
        shown << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    QStringList shown;
};
