#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <utility>

// Fails a test instead of letting it hang when a modal dialog opens that the
// test did not ask for: the dialog is closed at once and noted, and the
// test's cleanup reports what was noted.
class ModalWatchdog : public QObject {
public:
    ModalWatchdog()
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && !allowed_) {
                unexpected_ << modal->metaObject()->className() + QStringLiteral(" \"") + modal->windowTitle() + u'"';
                modal->close();
            }
        });
        timer_.start();
    }

    // Within a test that opens a modal dialog on purpose.
    void allow(bool allowed) { allowed_ = allowed; }

    // What was closed since the last call.
    QStringList takeUnexpected() { return std::exchange(unexpected_, {}); }

private:
    QTimer timer_;
    QStringList unexpected_;
    bool allowed_ = false;
};
