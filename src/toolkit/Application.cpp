#include "Application.h"

#include <QWidget>
#include <utility>

#include "ErrorBox.h"
#include "Errors.h"
#include "ReportText.h"

namespace tempirel::toolkit {

Application::Application(QString title, ErrorBox& errorBox) : title_(std::move(title)), errorBox_(errorBox) {}

void Application::run(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        showException(std::current_exception());
    }
}

QString Application::reportText(const QString& message)
{
    // One rule for the window and the command line.
    return QString::fromStdString(base::reportText(message.toStdString()));
}

void Application::showException(const std::exception_ptr& error) noexcept
{
    // A drag or press in progress must not keep the mouse from the box.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();

    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const base::EAbort&) {
        return; // the silent abort is dropped without a word
    } catch (const base::Exception& e) {
        message = QString::fromStdString(e.message());
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    try {
        errorBox_.showError(title_, reportText(message));
    } catch (...) {
        // The report itself failed (out of memory, say): nothing more can be
        // shown, and the program must go on.
    }
}

} // namespace tempirel::toolkit
