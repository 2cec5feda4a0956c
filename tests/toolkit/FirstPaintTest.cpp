// Work that waits for a widget's first paint, on the offscreen platform.

#include <QWidget>
#include <QtTest>

#include <stdexcept>

#include "ErrorBoundary.h"
#include "FirstPaint.h"

using tempirel::toolkit::afterFirstPaint;

namespace {

// Notes every run and what it let out, as the application's report would.
class RecordingBoundary : public tempirel::base::ErrorBoundary {
public:
    void run(const std::function<void()>& handler) noexcept override
    {
        ++runs;
        try {
            handler();
        } catch (const std::exception& error) {
            errors << QString::fromUtf8(error.what());
        }
    }
    int runs = 0;
    QStringList errors;
};

// Counts the paints that reach a widget.
class PaintCounter : public QObject {
public:
    PaintCounter(QWidget& widget, int& paints) : paints_(paints) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints_ += event->type() == QEvent::Paint;
        return false;
    }

private:
    int& paints_;
};

} // namespace

class FirstPaintTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstPaint();
    void failureStaysInTheBoundary();
    void nothingRunsForAWidgetGoneFirst_data();
    void nothingRunsForAWidgetGoneFirst();
};

void FirstPaintTest::runsOnceAfterTheFirstPaint()
{
    RecordingBoundary boundary;
    QWidget widget;
    widget.resize(120, 80);
    int runs = 0;
    afterFirstPaint(widget, boundary, [&] { ++runs; });
    QCoreApplication::processEvents();
    QCOMPARE(runs, 0); // made, not yet shown

    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QTRY_COMPARE(runs, 1);
    widget.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(runs, 1);
}

void FirstPaintTest::failureStaysInTheBoundary()
{
    RecordingBoundary boundary;
    QWidget widget;
    afterFirstPaint(widget, boundary, [] { throw std::runtime_error("no translations"); });
    widget.show();
    QTRY_COMPARE(boundary.errors, QStringList{QStringLiteral("no translations")});
}

void FirstPaintTest::nothingRunsForAWidgetGoneFirst_data()
{
    QTest::addColumn<bool>("gone");
    QTest::newRow("widget kept: the work runs") << false;
    QTest::newRow("widget gone: nothing runs") << true;
}

// The widget painted and its work queued, then the widget gone before the
// work's turn: the work must not run on it. A child of a window already on
// the screen paints at once on repaint(), so that the test stands between
// the paint and the queued work.
void FirstPaintTest::nothingRunsForAWidgetGoneFirst()
{
    QFETCH(bool, gone);
    RecordingBoundary boundary;
    QWidget window;
    window.resize(120, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    bool ran = false;
    auto* widget = new QWidget(&window);
    widget->resize(40, 30);
    afterFirstPaint(*widget, boundary, [&] { ran = true; });
    int paints = 0;
    PaintCounter counter(*widget, paints);
    widget->show();
    widget->repaint();
    QCOMPARE(paints, 1);
    QCOMPARE(boundary.runs, 1); // the paint, which queued the work
    QVERIFY(!ran);

    if (gone)
        delete widget;
    QCoreApplication::processEvents();
    QCOMPARE(ran, !gone);
    QCOMPARE(boundary.runs, gone ? 1 : 2);
    QVERIFY(boundary.errors.isEmpty());
}

QTEST_MAIN(FirstPaintTest)
#include "FirstPaintTest.moc"
