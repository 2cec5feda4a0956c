#pragma once

#include <QString>
#include <memory>

class QMessageBox;

namespace tempirel::toolkit {

// The modal box that reports an error: the application's title as its
// caption, the error icon and one OK button.
class ErrorBox {
public:
    virtual void showError(const QString& caption, const QString& text) = 0;

protected:
    ~ErrorBox() = default;
};

class ModalErrorBox : public ErrorBox {
public:
    void showError(const QString& caption, const QString& text) override;

    // The box as showError shows it, for a look at it without showing it.
    static std::unique_ptr<QMessageBox> build(const QString& caption, const QString& text);
};

} // namespace tempirel::toolkit
