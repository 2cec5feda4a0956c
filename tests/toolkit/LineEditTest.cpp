// What a screen reader is told of a line edit that the keyboard brings the
// focus to: the focus before any caret or selection, and the whole text that
// arriving selects is no selection of the user's. A text that would pass its
// maximum length is refused whole, and reported.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include "Accessibility.h"
#include "LineEdit.h"

using namespace tempirel::toolkit;

class LineEditTest : public QObject {
    Q_OBJECT

    QWidget window_;
    LineEdit* before_ = nullptr;
    LineEdit* edit_ = nullptr;
    LineEdit* limited_ = nullptr; // two characters at most

    QAccessibleTextInterface* text() const { return QAccessible::queryAccessibleInterface(edit_)->textInterface(); }

private slots:
    void initTestCase()
    {
        QAccessible::installFactory(toolkitAccessibleFactory);
        before_ = new LineEdit(&window_);
        edit_ = new LineEdit(&window_);
        edit_->move(0, 40);
        limited_ = new LineEdit(&window_);
        limited_->move(0, 80);
        limited_->setMaxLength(2);
        window_.show();
        window_.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window_));
    }

    void init()
    {
        before_->setFocus(Qt::OtherFocusReason);
        edit_->setText(QStringLiteral("01:30"));
        edit_->setCursorPosition(2); // not where selecting all leaves it
    }

    // Arriving by the keyboard: the text ends selected, as Qt's line edit has
    // it, but only after Qt has told of the focus (before setFocus returns),
    // and it is never reported as selected.
    void keyboardArrivalSelectsAfterTheFocusUnreported_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("Tab") << int(Qt::TabFocusReason);
        QTest::newRow("Backtab") << int(Qt::BacktabFocusReason);
        QTest::newRow("shortcut") << int(Qt::ShortcutFocusReason);
    }

    void keyboardArrivalSelectsAfterTheFocusUnreported()
    {
        QFETCH(int, reason);
        QSignalSpy selected(edit_, &QLineEdit::selectionChanged);
        QSignalSpy moved(edit_, &QLineEdit::cursorPositionChanged);
        edit_->setFocus(Qt::FocusReason(reason));
        QCOMPARE(selected.count(), 0);
        QCOMPARE(moved.count(), 0);
        QTRY_COMPARE(edit_->selectedText(), QStringLiteral("01:30"));
        QVERIFY(edit_->isSelectedOnEntry());
        QCOMPARE(text()->selectionCount(), 0);
        int start = -1, end = -1;
        text()->selection(0, &start, &end);
        QCOMPARE(start, end);
        QCOMPARE(text()->cursorPosition(), 5);
    }

    void otherArrivalSelectsNothing_data()
    {
        QTest::addColumn<int>("reason");
        QTest::newRow("mouse") << int(Qt::MouseFocusReason);
        QTest::newRow("other") << int(Qt::OtherFocusReason);
    }

    void otherArrivalSelectsNothing()
    {
        QFETCH(int, reason);
        edit_->setFocus(Qt::FocusReason(reason));
        QCoreApplication::processEvents();
        QVERIFY(!edit_->hasSelectedText());
        QCOMPARE(edit_->cursorPosition(), 2);
    }

    // What the user selects is reported, while the edit has the focus.
    void reportsTheUsersSelectionWhileFocused()
    {
        edit_->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit_->isSelectedOnEntry());
        QTest::keyClick(edit_, Qt::Key_Left, Qt::ShiftModifier);
        QVERIFY(!edit_->isSelectedOnEntry());
        int start = -1, end = -1;
        text()->selection(0, &start, &end);
        QCOMPARE(text()->selectionCount(), 1);
        QCOMPARE(start, 0);
        QCOMPARE(end, 4);

        // A selection that stays when the window loses the focus is not read
        // as this edit's text by a where-am-I elsewhere.
        edit_->clearFocus();
        edit_->setSelection(0, 2);
        QCOMPARE(text()->selectionCount(), 0);
    }

    void overlongInputIsRefusedWholeAndReported_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reported");
        QTest::newRow("Ctrl+V, too long for the selection") << "key" << true << "29.97"
                                                            << "30" << true;
        QTest::newRow("Ctrl+V, fits the selection") << "key" << true << "25"
                                                    << "25" << false;
        QTest::newRow("Ctrl+V, one more at the end") << "key" << false << "5"
                                                     << "30" << true;
        QTest::newRow("menu, too long") << "menu" << true << "59.94"
                                        << "30" << true;
        QTest::newRow("menu, fits") << "menu" << true << "60"
                                    << "60" << false;
        QTest::newRow("typed beyond the two") << "typed" << false << "5"
                                              << "30" << true;
        QTest::newRow("typed over the selection") << "typed" << true << "5"
                                                  << "5" << false;
    }

    void overlongInputIsRefusedWholeAndReported()
    {
        QFETCH(QString, how);
        QFETCH(bool, selectAll);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QFETCH(bool, reported);
        limited_->setText(QStringLiteral("30"));
        limited_->setFocus(Qt::OtherFocusReason);
        if (selectAll)
            limited_->selectAll();
        else
            limited_->end(false);
        QSignalSpy refusals(limited_, &LineEdit::overlongInputRefused);
        if (how == "typed") {
            QTest::keyClicks(limited_, input);
        } else {
            QGuiApplication::clipboard()->setText(input);
            if (how == "key") {
                QTest::keyClick(limited_, Qt::Key_V, Qt::ControlModifier);
            } else {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), limited_->mapToGlobal(QPoint(2, 2)));
                QCoreApplication::sendEvent(limited_, &event);
                QMenu* menu = nullptr;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* found = qobject_cast<QMenu*>(top); found && found->isVisible())
                        menu = found;
                QVERIFY(menu);
                QAction* paste = nullptr;
                for (QAction* item : menu->actions())
                    if (item->text().startsWith(QLineEdit::tr("&Paste")))
                        paste = item;
                QVERIFY(paste);
                paste->trigger();
                menu->close();
            }
        }
        QCOMPARE(limited_->text(), text);
        QCOMPARE(refusals.size(), reported ? 1 : 0);
    }
};

QTEST_MAIN(LineEditTest)
#include "LineEditTest.moc"
