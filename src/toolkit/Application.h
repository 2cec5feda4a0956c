#pragma once

#include <QString>
#include <exception>

#include "ErrorBoundary.h"

namespace tempirel::toolkit {

class ErrorBox;

// The application object: the program's title, which captions every message
// box and dialog, and the error-report boundary that every event handler of
// ours runs in.
class Application final : public base::ErrorBoundary {
public:
    Application(QString title, ErrorBox& errorBox);

    const QString& title() const { return title_; }

    // Runs the handler; an exception that leaves it is reported, and the
    // program goes on with nothing undone.
    void run(const std::function<void()>& handler) noexcept override;

    // The text that the report shows for an error message: a period is added
    // when the message is not empty and its last character comes after "."
    // ("Division by zero" gives "Division by zero.").
    static QString reportText(const QString& message);

private:
    void showException(const std::exception_ptr& error) noexcept;

    QString title_;
    ErrorBox& errorBox_;
};

} // namespace tempirel::toolkit
