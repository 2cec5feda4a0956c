#pragma once

#include <QString>
#include <utility>

class QWidget;

namespace tempirel::toolkit {

// Asks before something is undone for good: the desktop's question box, or
// a fake in tests.
class ConfirmDialog {
public:
    // Whether the user chose OK; Escape and Cancel say no.
    virtual bool confirm(QWidget* parent, const QString& question) = 0;

protected:
    ~ConfirmDialog() = default;
};

// Qt's question box, captioned with the program's title: Enter chooses OK,
// Escape Cancel.
class SystemConfirmDialog : public ConfirmDialog {
public:
    explicit SystemConfirmDialog(QString caption) : caption_(std::move(caption)) {}
    bool confirm(QWidget* parent, const QString& question) override;

private:
    QString caption_;
};

} // namespace tempirel::toolkit
