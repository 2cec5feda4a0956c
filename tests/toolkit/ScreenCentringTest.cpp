// A window is centred on its screen at once, again with its frame if the
// window manager reports it while it is waited for, and never after: a
// compositor that reports no frame leaves nothing listening.

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

#include "OffCentre.h"
#include "ScreenCentring.h"

using tempirel::toolkit::centreOnScreen;
using tempirel::toolkit::FrameNews;

namespace {

// Frame news told by hand: the test reports the frame and ends the wait.
struct HandNews {
    bool windowSystemReports = true;
    std::function<void(const QMargins&)> report;
    std::function<void()> endWait;
    QPointer<QObject> listener;

    FrameNews news()
    {
        return {[this](QWidget&, std::function<void(const QMargins&)> reported) -> std::unique_ptr<QObject> {
                    if (!windowSystemReports)
                        return nullptr;
                    report = std::move(reported);
                    auto made = std::make_unique<QObject>();
                    listener = made.get();
                    return made;
                },
                [this](QObject&, std::function<void()> over) { endWait = std::move(over); }};
    }
};

const QMargins Frame(4, 28, 6, 5);

// A window centred with the news told by hand, shown.
struct Shown {
    HandNews hand;
    QWidget window;

    explicit Shown(bool windowSystemReports = true)
    {
        hand.windowSystemReports = windowSystemReports;
        window.setFixedSize(300, 200);
        centreOnScreen(window, hand.news());
        window.show();
    }
};

} // namespace

class ScreenCentringTest : public QObject {
    Q_OBJECT

private slots:
    void centredAtOnceThenWithTheFrame()
    {
        Shown shown;
        auto& [hand, window] = shown;
        QCOMPARE(offCentre(window), QString());
        QVERIFY(hand.report && hand.endWait);

        hand.report(Frame);
        QCOMPARE(offCentre(window, Frame), QString());
        QVERIFY(hand.listener.isNull());
        // Heard once: a later report moves nothing.
        const QRect placed = window.geometry();
        hand.report(QMargins(40, 40, 40, 40));
        QCOMPARE(window.geometry(), placed);
    }

    void frameAfterTheWaitIsIgnored()
    {
        Shown shown;
        auto& [hand, window] = shown;
        hand.endWait();
        QVERIFY(hand.listener.isNull());
        hand.report(Frame);
        QCOMPARE(offCentre(window), QString());
    }

    void emptyFrameIsNoNews()
    {
        Shown shown;
        auto& [hand, window] = shown;
        hand.report(QMargins());
        QVERIFY(!hand.listener.isNull());
        hand.report(Frame);
        QCOMPARE(offCentre(window, Frame), QString());
    }

    void noFrameToWaitFor()
    {
        Shown shown(false);
        auto& [hand, window] = shown;
        QCOMPARE(offCentre(window), QString());
        QVERIFY(!hand.endWait);
    }

    void shownAgainStaysWhereItWas()
    {
        Shown shown;
        auto& [hand, window] = shown;
        hand.endWait();
        window.hide();
        window.move(10, 20);
        const QPoint moved = window.geometry().topLeft();
        window.show();
        QCOMPARE(window.geometry().topLeft(), moved);
    }
};

QTEST_MAIN(ScreenCentringTest)
#include "ScreenCentringTest.moc"
