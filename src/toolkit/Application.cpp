#include "Application.h"

#include <QWidget>
#include <utility>

#include "ErrorBox.h"
#include "SysErrors.h"

TApplication::TApplication(QString title, IErrorBox& errorBox)
    : title_(std::move(title)), errorBox_(errorBox)
{
}

void TApplication::Run(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ShowException(std::current_exception());
    }
}

QString TApplication::ReportText(const QString& message)
{
    // Characters compare by their code, so any letter, digit or accented
    // character at the end gets the period; ".", "!" or a blank do not.
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void TApplication::ShowException(const std::exception_ptr& error) noexcept
{
    // A drag or press in progress must not keep the mouse from the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return; // the silent abort is dropped without a word
    } catch (const Exception& e) {
        message = QString::fromStdString(e.Message());
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    try {
        errorBox_.ShowError(title_, ReportText(message));
    } catch (...) {
        // The report itself failed (out of memory, say): nothing more can be
        // shown, and the program must go on.
    }
}
