#pragma once

#include <QObject>
#include <QStringList>
#include <QtTest>

#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include "Application.h"
#include "MaskEdit.h"
#include "RadioGroup.h"
#include "ModalWatchdog.h"
#include "Recorders.h"
#include "UrlOpener.h"
#include "main.h"

// What the tests of the real window share: the window made as start-up makes
// it, with recording stand-ins for the error box and the message dialog, and
// a watchdog for modal dialogs the test did not ask for. A test class derives
// from it and opens and closes the window in its init and cleanup, or
// derives from WindowPerTest below for the usual ones.
class WindowFixture : public QObject {
    Q_OBJECT

protected:
    // A new application object and window, shown; the recorders emptied.
    // The window keeps its tape in a new folder, or with `sameTape` in the
    // last window's, as a new start of the program finds it.
    void showWindow(bool sameTape = false)
    {
        window_.reset(); // before the application object it reports through
        errors_.shown.clear();
        messages_.messages.clear();
        clipboard_.copied.clear();
        saveDialog_ = {};
        confirm_ = {};
        // A tape of its own for each test, from nothing.
        if (!sameTape || tapeFolder_.isEmpty()) {
            stateFolder_ = std::make_unique<QTemporaryDir>();
            tapeFolder_ = stateFolder_->path();
        }
        application_ = std::make_unique<tempirel::toolkit::Application>(QStringLiteral("Tempirel"), errors_);
        window_ = std::make_unique<tempirel::window::TPrinc>(*application_, messages_, urls_, clipboard_, saveDialog_,
                                                             confirm_, tapeFolder_);
        window_->show();
    }

    // The window gone; fails the test when a modal dialog opened that it did
    // not allow.
    void closeWindow()
    {
        window_.reset();
        const QStringList unexpected = watchdog_.takeUnexpected();
        QVERIFY2(unexpected.isEmpty(), qPrintable("modal dialogs opened: " + unexpected.join(", ")));
    }

    // The four inputs, as the user gives them; the test chooses how to
    // calculate.
    void setInputs(const QString& rate, const QString& first, int operation, const QString& second) const
    {
        child<QLineEdit>("EditFPS")->setText(rate);
        child<tempirel::field::MaskEdit>("EditTempoI")->setText(first);
        child<tempirel::field::MaskEdit>("EditTempoF")->setText(second);
        child<tempirel::toolkit::RadioGroup>("RGOp")->setItemIndex(operation);
    }

    // The four outputs, in the order the window shows them.
    QStringList outputs() const
    {
        return {child<QLabel>("TotalFr1")->text(), child<QLabel>("TotalFr2")->text(),
                child<QLineEdit>("EditResultado")->text(), child<QLabel>("TotalFr3")->text()};
    }

    // A component of the window by its name; the test ends if there is none.
    template <class T = QWidget>
    T* child(const QString& name) const
    {
        T* child = window_->findChild<T*>(name);
        if (!child)
            qFatal("no component %s", qPrintable(name));
        return child;
    }

    ModalWatchdog watchdog_;
    RecordingErrorBox errors_;
    RecordingDialog messages_;
    tempirel::toolkit::DesktopUrlOpener urls_;
    RecordingClipboard clipboard_;
    FakeFileSaveDialog saveDialog_;
    FakeConfirmDialog confirm_;
    std::unique_ptr<QTemporaryDir> stateFolder_;
    QString tapeFolder_; // stateFolder_'s, unless a test chose another

    std::unique_ptr<tempirel::toolkit::Application> application_;
    std::unique_ptr<tempirel::window::TPrinc> window_;
};

// The window opened, and active, before each test function, and closed after
// it.
class WindowPerTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        showWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup() { closeWindow(); }
};
