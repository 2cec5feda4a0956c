/*
 * Drives a real, shown window with simulated keys and reads back the group's itemIndex() and the
 * application's focus widget, since the keyboard behaviour only shows once both are compared. Each
 * data row builds its own Form, so no choice or focus carries over from one row to the next. The
 * group sits between two line edits, which serve as the places where Tab and Backtab start and
 * where Tab ends. The window has to be active before any key is sent, as a focus widget exists
 * only in an active window.
 */
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

#include "RadioGroup.h"

using namespace tempirel::toolkit;

namespace {

// The four operations' group in a row between two fields, shown.
struct Form {
    // The layout hands the three widgets to this window as children, so it deletes them with the
    // Form; the raw pointers beside it need no delete.
    QWidget window;
    QLineEdit* before = new QLineEdit;
    RadioGroup* group = new RadioGroup;
    QLineEdit* after = new QLineEdit;

    Form()
    {
        auto* layout = new QVBoxLayout(&window);
        group->setColumns(4);
        group->setItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("/")});
        layout->addWidget(before);
        layout->addWidget(group);
        layout->addWidget(after);
        window.show();
    }
};

} // namespace

// The radio group's arrows move the choice and the focus together and wrap
// around at either end; Tab enters the group on the chosen item and leaves
// it from there.
class RadioGroupTest : public QObject {
    Q_OBJECT

private slots:
    void arrowsWrapAround_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        struct Row {
            const char* tag;
            int from;
            Qt::Key key;
            int to;
        };
        const Row rows[] = {
            {.tag = "Right", .from = 0, .key = Qt::Key_Right, .to = 1},
            {.tag = "Down", .from = 1, .key = Qt::Key_Down, .to = 2},
            {.tag = "Left", .from = 2, .key = Qt::Key_Left, .to = 1},
            {.tag = "Up", .from = 2, .key = Qt::Key_Up, .to = 1},
            {.tag = "Right from the last", .from = 3, .key = Qt::Key_Right, .to = 0},
            {.tag = "Down from the last", .from = 3, .key = Qt::Key_Down, .to = 0},
            {.tag = "Left from the first", .from = 0, .key = Qt::Key_Left, .to = 3},
            {.tag = "Up from the first", .from = 0, .key = Qt::Key_Up, .to = 3},
        };
        // The key goes in as an int because the column is declared as int, and Qt Test wants the
        // streamed type to match the column's; the test casts it back to Qt::Key.
        for (const Row& row : rows)
            QTest::newRow(row.tag) << row.from << int(row.key) << row.to;
    }

    void arrowsWrapAround()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        RadioGroup* group = form.group;

        group->setItemIndex(from);
        group->button(from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(group->button(from), Qt::Key(key));
        QCOMPARE(group->itemIndex(), to);
        QCOMPARE(QApplication::focusWidget(), group->button(to));
        // One Tab from the new item must reach the field after the group, without a stop on the
        // buttons between them.
        QTest::keyClick(group->button(to), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.after);
    }

    // Qt would enter on the first item by Tab and the last by Backtab the
    // first time, and later on the item last focused.
    void tabEntersOnTheChosenItem_data()
    {
        QTest::addColumn<bool>("backward");
        QTest::addColumn<bool>("visitedFirst");
        QTest::newRow("Tab, first visit") << false << false;
        QTest::newRow("Backtab, first visit") << true << false;
        QTest::newRow("Tab, chosen while away") << false << true;
        QTest::newRow("Backtab, chosen while away") << true << true;
    }

    void tabEntersOnTheChosenItem()
    {
        QFETCH(bool, backward);
        QFETCH(bool, visitedFirst);
        Form form;
        QVERIFY(QTest::qWaitForWindowActive(&form.window));
        QLineEdit* from = backward ? form.after : form.before;
        const auto enter = [&] {
            from->setFocus(Qt::OtherFocusReason);
            if (backward)
                QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::keyClick(from, Qt::Key_Tab);
        };
        // Neither choice is where Qt would enter unaided: Tab would take item 0 and Backtab item
        // 3, so an entry on 1 or 0 shows that the choice decided.
        form.group->setItemIndex(backward ? 0 : 1);
        if (visitedFirst) {
            enter();
            QCOMPARE(QApplication::focusWidget(), form.group->button(backward ? 0 : 1));
        }

        // Item 2 is none of the other candidates: not the first (0), not the last (3), and not the
        // item focused on the earlier visit (1 by Tab, 0 by Backtab).
        form.group->setItemIndex(2);
        enter();
        QCOMPARE(QApplication::focusWidget(), form.group->button(2));
        QCOMPARE(form.group->itemIndex(), 2);
    }
};

QTEST_MAIN(RadioGroupTest)
#include "RadioGroupTest.moc"
