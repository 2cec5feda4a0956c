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
        QTest::newRow("Right") << 0 << int(Qt::Key_Right) << 1;
        QTest::newRow("Down") << 1 << int(Qt::Key_Down) << 2;
        QTest::newRow("Left") << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("Right from the last") << 3 << int(Qt::Key_Right) << 0;
        QTest::newRow("Down from the last") << 3 << int(Qt::Key_Down) << 0;
        QTest::newRow("Left from the first") << 0 << int(Qt::Key_Left) << 3;
        QTest::newRow("Up from the first") << 0 << int(Qt::Key_Up) << 3;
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
        QVERIFY(QTest::qWaitForWindowActive(&form));

        group->setItemIndex(from);
        group->button(from)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(group->button(from), Qt::Key(key));
        QCOMPARE(group->itemIndex(), to);
        QCOMPARE(QApplication::focusWidget(), group->button(to));
        QTest::keyClick(group->button(to), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
};

QTEST_MAIN(RadioGroupTest)
#include "RadioGroupTest.moc"
