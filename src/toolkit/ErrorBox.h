#pragma once

#include <QString>
#include <memory>

class QMessageBox;

// The modal box that reports an error: the application's title as its
// caption, the error icon and one OK button.
class IErrorBox {
public:
    virtual void ShowError(const QString& caption, const QString& text) = 0;

protected:
    ~IErrorBox() = default;
};

class ErrorBox : public IErrorBox {
public:
    void ShowError(const QString& caption, const QString& text) override;

    // The box as ShowError shows it, for a look at it without showing it.
    static std::unique_ptr<QMessageBox> Build(const QString& caption, const QString& text);
};
