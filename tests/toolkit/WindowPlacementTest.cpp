// Where a window goes beside another on a screen: whole where a side has
// room for it, else on the largest free side at that side's size, and never
// over the other window.

#include <QtTest>

#include "WindowPlacement.h"

using tempirel::toolkit::placeBeside;

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void sides_data();
    void sides();
};

void WindowPlacementTest::sides_data()
{
    QTest::addColumn<QRect>("occupied");
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1024, 768);
    // The calculator centred on 1024x768 at scale 1, and the tape's size.
    QTest::newRow("under") << QRect(277, 257, 470, 254) << QSize(570, 220) << screen << QRect(277, 511, 570, 220);
    QTest::newRow("under, moved left to stay on the screen")
        << QRect(600, 100, 300, 200) << QSize(570, 220) << screen << QRect(454, 300, 570, 220);
    QTest::newRow("above, when under has no room")
        << QRect(277, 500, 470, 254) << QSize(570, 220) << screen << QRect(277, 280, 570, 220);
    // At scale 2 on 1920x1080 the screen is 960x540 for Qt.
    QTest::newRow("to the right") << QRect(20, 20, 470, 500) << QSize(400, 200) << QRect(0, 0, 960, 540)
                                  << QRect(490, 20, 400, 200);
    QTest::newRow("to the left") << QRect(500, 20, 440, 500) << QSize(400, 200) << QRect(0, 0, 960, 540)
                                 << QRect(100, 20, 400, 200);
    // At scale 2 on 1024x768 (512x384), the calculator centred: nothing
    // fits whole; the largest side, and the tape made to its size.
    QTest::newRow("nowhere whole: the largest side")
        << QRect(21, 65, 470, 254) << QSize(570, 220) << QRect(0, 0, 512, 384) << QRect(0, 319, 512, 65);
    QTest::newRow("no room at all") << QRect(0, 0, 512, 384) << QSize(570, 220) << QRect(0, 0, 512, 384) << QRect();
    QTest::newRow("a screen with an offset")
        << QRect(1300, 100, 300, 200) << QSize(400, 150) << QRect(1024, 0, 1920, 1080) << QRect(1300, 300, 400, 150);
}

void WindowPlacementTest::sides()
{
    QFETCH(QRect, occupied);
    QFETCH(QSize, wanted);
    QFETCH(QRect, room);
    QFETCH(QRect, expected);
    const QRect placed = placeBeside(occupied, wanted, room);
    QCOMPARE(placed, expected);
    if (!placed.isEmpty()) {
        QVERIFY(!placed.intersects(occupied));
        QVERIFY(room.contains(placed));
    }
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
