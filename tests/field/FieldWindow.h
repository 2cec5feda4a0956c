#pragma once

// A window with two time code fields, as the widget tests of the field use
// it, and a boundary that notes each report instead of showing it.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "ErrorBoundary.h"
#include "Errors.h"
#include "MaskEdit.h"
#include "MaskExitGuard.h"

namespace fieldtest {

using tempirel::base::ErrorBoundary;
using tempirel::base::Exception;
using tempirel::field::MaskEdit;
using tempirel::field::MaskExitGuard;

inline const QString CheckMessage = QStringLiteral("Invalid input value.  Use escape key to abandon changes");
inline const QString Zero = QStringLiteral("00:00'00\"00");

// What happened, in order: "beep" or the reported message, with where the
// focus and the caret were when the report came.
struct Log {
    QStringList events;
    QWidget* focusAtReport = nullptr;
    int caretAtReport = -1;
};

class RecordingBoundary : public ErrorBoundary {
public:
    explicit RecordingBoundary(Log& log) : log_(log) {}
    void run(const std::function<void()>& handler) noexcept override
    {
        try {
            handler();
        } catch (const Exception& e) {
            log_.events << QString::fromStdString(e.message());
            log_.focusAtReport = QApplication::focusWidget();
            if (auto* edit = qobject_cast<MaskEdit*>(log_.focusAtReport))
                log_.caretAtReport = edit->caretPosition();
        } catch (...) {
            log_.events << QStringLiteral("unexpected exception");
        }
    }

private:
    Log& log_;
};

// Two time code fields with a radio button between them, a button, a label
// and a Ctrl+Enter action, in tab order first, radio, second, button.
class Window : public QWidget {
public:
    explicit Window(Log& log) : boundary(log), first(boundary, this), second(boundary, this)
    {
        setGeometry(50, 50, 320, 120);
        first.setGeometry(10, 10, 100, 24);
        radio.setParent(this);
        radio.move(10, 40);
        radio.setText(QStringLiteral("x"));
        radio.adjustSize(); // a click in the middle hits the button
        second.setGeometry(10, 70, 100, 24);
        button.setParent(this);
        button.setGeometry(150, 10, 60, 24);
        button.setText(QStringLiteral("="));
        label.setParent(this);
        label.setGeometry(150, 70, 100, 20);
        label.setText(QStringLiteral("a label"));
        for (MaskEdit* edit : {&first, &second})
            edit->setBeeper([&log] { log.events << QStringLiteral("beep"); });
        calc.setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
        addAction(&calc);
        setTabOrder(&first, &radio);
        setTabOrder(&radio, &second);
        setTabOrder(&second, &button);
        first.setFocus();
    }

    MaskExitGuard guard;
    RecordingBoundary boundary;
    MaskEdit first;
    QRadioButton radio;
    MaskEdit second;
    QPushButton button;
    QLabel label;
    QAction calc;
};

} // namespace fieldtest
