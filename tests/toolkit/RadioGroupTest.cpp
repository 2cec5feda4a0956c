/*
 * Drives a radio group with simulated keys inside a real, active window. Each table row names a
 * starting item, an arrow key and the item expected afterwards. The test then compares the chosen
 * index and the focused widget, and finally presses Tab to see where the focus goes.
 */
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtTest>

#include "RadioGroup.h"

using namespace tempirel::toolkit;

// The radio group's arrows move the choice and the focus together and wrap
// around at either end; Tab leaves the group from the chosen item.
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
        // Four items give the indices 0 to 3, so the wrapping rows go from 3 to 0 and from 0 to 3.
        // The items stand in one row of four columns, yet Up and Down also move by one.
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
        // The column is declared as int, and a value streamed into it must have that type, hence
        // the cast.
        for (const Row& row : rows)
            QTest::newRow(row.tag) << row.from << int(row.key) << row.to;
    }

    void arrowsWrapAround()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QWidget form;
        auto* layout = new QVBoxLayout(&form);
        auto* group = new RadioGroup;
        group->setColumns(4);
        group->setItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("x"), QStringLiteral("/")});
        auto* next = new QLineEdit;
        layout->addWidget(new QLineEdit);
        layout->addWidget(group);
        layout->addWidget(next);
        form.show();
        // Focus is given only in an active window, so the checks below would be unreliable without
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&form));

        group->setItemIndex(from);
        group->button(from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(group->button(from), Qt::Key(key));
        QCOMPARE(group->itemIndex(), to);
        QCOMPARE(QApplication::focusWidget(), group->button(to));
        // After a move from 0 to 1, items 2 and 3 still follow in the group. Tab must skip them
        // and land on the field after it.
        QTest::keyClick(group->button(to), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
};

QTEST_MAIN(RadioGroupTest)
#include "RadioGroupTest.moc"
