#pragma once

#include <QString>
#include <memory>

#include "MessageDialog.h"

class QDialog;

namespace tempirel::toolkit {

// The plain message dialog: the application's title as caption, no icon,
// the text word-wrapped at most half the screen wide (each CR LF a new line),
// one centred "OK" button that Enter and Escape press too, centred on the
// screen, and modal for the whole program.
class PlainMessageDialog : public base::MessageDialog {
public:
    explicit PlainMessageDialog(QString caption);

    void showMessage(std::string_view text) override;

    // The dialog as showMessage shows it, for a look at it without showing it.
    std::unique_ptr<QDialog> build(const QString& text) const;

private:
    QString caption_;
};

} // namespace tempirel::toolkit
