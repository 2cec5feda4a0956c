// Work that waits for a widget's first paint, on the offscreen platform.

#include <QWidget>
#include <QtTest>

#include <memory>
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

} // namespace

class FirstPaintTest : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstPaint();
    void failureStaysInTheBoundary();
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

void FirstPaintTest::nothingRunsForAWidgetGoneFirst()
{
    RecordingBoundary boundary;
    bool ran = false;
    auto widget = std::make_unique<QWidget>();
    afterFirstPaint(*widget, boundary, [&] { ran = true; });
    widget->show();
    widget.reset();
    QCoreApplication::processEvents();
    QVERIFY(!ran);
    QCOMPARE(boundary.runs, 0);
}

QTEST_MAIN(FirstPaintTest)
#include "FirstPaintTest.moc"
