#include "Hints.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace tempirel::toolkit;

namespace {

const QString FramesHint = QStringLiteral("Frames|Total de frames");
const QString CalcHint = QStringLiteral("Calcular|Calcular o resultado");
const QString OpHint = QStringLiteral("Operação|Escolha uma das operações");
const QString AuthorHint = QStringLiteral("|Feita pela Selvaro Informática (by Juvi)");
const QString ResultHint =
    QStringLiteral("Você pode copiar e colar o resultado da operação diretamente no Lantorra");
const QString DisabledHint = QStringLiteral("Desligado|Controle desligado");

// Well under the tooltip pause, and the least a real pause can take.
constexpr int EarlyMs = 300;
constexpr int MinPauseMs = HintManager::HintPauseMs - 50;
// "At once": far below the pause, with room for a slow machine.
constexpr int AtOnceMs = 400;
// Long enough for a pending tooltip to have shown.
constexpr int BeyondPauseMs = HintManager::HintPauseMs + 400;

// A window laid out by hand with the kinds of controls the program has:
// labels, a button, a group of radio buttons, edits with and without a hint,
// a disabled control, and bare area (around 300, 220).
class TestWindow {
public:
    TestWindow()
    {
        window_.setObjectName(QStringLiteral("Window"));
        window_.setGeometry(40, 40, 400, 260);
        add<QLabel>(&window_, "Frames", {10, 10, 80, 20}, FramesHint)->setText(QStringLiteral("0"));
        add<QPushButton>(&window_, "Calc", {10, 40, 80, 26}, CalcHint)->setText(QStringLiteral("="));
        auto* group = add<QGroupBox>(&window_, "Group", {10, 80, 160, 100}, OpHint);
        add<QRadioButton>(group, "Plus", {10, 25, 60, 20}, {})->setText(QStringLiteral("+"));
        add<QRadioButton>(group, "Minus", {10, 55, 60, 20}, {})->setText(QStringLiteral("-"));
        add<QLineEdit>(&window_, "Time", {200, 10, 120, 22}, {});
        add<QLabel>(&window_, "Author", {200, 50, 180, 20}, AuthorHint)->setText(QStringLiteral("example.com"));
        add<QLineEdit>(&window_, "Result", {200, 80, 180, 22}, ResultHint)->setReadOnly(true);
        add<QLabel>(&window_, "Disabled", {200, 120, 100, 20}, DisabledHint)->setEnabled(false);
        window_.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&window_); }
    QWidget& window() { return window_; }

    QWidget* get(const QString& name)
    {
        return name == window_.objectName() ? &window_ : window_.findChild<QWidget*>(name);
    }

private:
    template <class W>
    W* add(QWidget* parent, const char* name, QRect geometry, const QString& hint)
    {
        auto* w = new W(parent);
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(geometry);
        if (!hint.isEmpty())
            w->setProperty("hint", hint);
        return w;
    }

    QWidget window_;
};

// Ways of moving the pointer, as the tests of the program may:
// - Window: mouse events to the window, as the platform sends them;
// - Cursor: QCursor::setPos, which the offscreen platform turns into events;
// - Direct: Enter, Leave and MouseMove sent straight to the widgets.
enum class Driver { Window, Cursor, Direct };

// Somewhere on the offscreen screen away from the test window.
const QPoint Outside(760, 560);

class Pointer {
public:
    Pointer(Driver driver, TestWindow& window) : driver_(driver), window_(window)
    {
        // Qt drops a move to where the pointer already is, which may be where
        // the test before left it: start from bare area, by two moves.
        if (driver_ == Driver::Window) {
            moveTo(&window.window(), {1, 1});
            moveTo(&window.window(), {2, 2});
        } else if (driver_ == Driver::Cursor) {
            QCursor::setPos(Outside);
        }
    }

    // To a point of a control; a null point is its centre.
    void moveTo(QWidget* target, QPoint at = {})
    {
        QVERIFY(target);
        if (at.isNull())
            at = target->rect().center();
        QWidget& top = window_.window();
        switch (driver_) {
        case Driver::Window:
            QTest::mouseMove(top.windowHandle(), target->mapTo(&top, at));
            break;
        case Driver::Cursor:
            QTest::mouseMove(target, at);
            break;
        case Driver::Direct: {
            if (last_ && last_ != target && !last_->isAncestorOf(target))
                sendLeave(last_);
            const QPointF global = target->mapToGlobal(QPointF(at));
            QEnterEvent enter(at, at, global);
            QCoreApplication::sendEvent(target, &enter);
            QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &move);
            last_ = target;
            break;
        }
        }
    }

    void moveTo(const QString& control, QPoint at = {}) { moveTo(window_.get(control), at); }

    void leaveWindow()
    {
        switch (driver_) {
        case Driver::Window: {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(window_.window().windowHandle(), &leave);
            break;
        }
        case Driver::Cursor:
            QCursor::setPos(Outside);
            break;
        case Driver::Direct:
            if (last_ && last_ != &window_.window())
                sendLeave(last_);
            sendLeave(&window_.window());
            last_ = nullptr;
            break;
        }
    }

private:
    static void sendLeave(QWidget* widget)
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }

    Driver driver_;
    TestWindow& window_;
    QPointer<QWidget> last_;
};

// Lets the idle update run.
void settle()
{
    QTest::qWait(30);
}

} // namespace

Q_DECLARE_METATYPE(Driver)

class HintsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // No tooltip of any kind left over from the test before.
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void splitsAtTheFirstBar_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shortPart");
        QTest::addColumn<QString>("longPart");

        QTest::newRow("both parts") << FramesHint << "Frames" << "Total de frames";
        QTest::newRow("no bar: whole text both") << ResultHint << ResultHint << ResultHint;
        QTest::newRow("empty short part") << AuthorHint << "" << "Feita pela Selvaro Informática (by Juvi)";
        QTest::newRow("empty long part") << "Calcular|" << "Calcular" << "";
        QTest::newRow("several bars") << "a|b|c||" << "a" << "b|c||";
        QTest::newRow("bar alone") << "|" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void splitsAtTheFirstBar()
    {
        QFETCH(QString, hint);
        QFETCH(QString, shortPart);
        QFETCH(QString, longPart);
        QCOMPARE(shortHint(hint), shortPart);
        QCOMPARE(longHint(hint), longPart);
    }

    void hintOfTakesOwnOrNearestAncestors_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("hint");

        QTest::newRow("own hint") << "own" << "Own|own";
        QTest::newRow("radio takes its group's") << "radio" << "Group|group";
        QTest::newRow("nearest ancestor wins") << "deep" << "Inner|inner";
        QTest::newRow("empty own hint falls through") << "blank" << "Group|group";
        QTest::newRow("no hint up to the window") << "plain" << "";
        QTest::newRow("not across windows") << "dialog" << "";
        QTest::newRow("no widget") << "" << "";
    }

    void hintOfTakesOwnOrNearestAncestors()
    {
        QFETCH(QString, widget);
        QFETCH(QString, hint);

        QWidget window;
        auto make = [](QWidget* parent, const char* name, const char* hint, Qt::WindowFlags flags = {}) {
            auto* w = new QWidget(parent, flags);
            w->setObjectName(QString::fromLatin1(name));
            if (hint)
                w->setProperty("hint", QString::fromUtf8(hint));
            return w;
        };
        QWidget* group = make(&window, "group", "Group|group");
        make(group, "radio", nullptr);
        make(make(group, "inner", "Inner|inner"), "deep", nullptr);
        make(group, "blank", "");
        make(&window, "plain", nullptr);
        make(&window, "own", "Own|own");
        make(group, "dialog", nullptr, Qt::Window);

        const QWidget* target = widget.isEmpty() ? nullptr : window.findChild<QWidget*>(widget);
        QVERIFY(widget.isEmpty() || target);
        QCOMPARE(hintOf(target), hint);
    }

    void eachControlShowsItsHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at");  // null: the centre
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("status");

        QTest::newRow("label") << "Frames" << QPoint() << "Frames" << "Total de frames";
        QTest::newRow("button") << "Calc" << QPoint() << "Calcular" << "Calcular o resultado";
        QTest::newRow("group") << "Group" << QPoint(120, 80) << "Operação" << "Escolha uma das operações";
        QTest::newRow("radio in group") << "Plus" << QPoint() << "Operação" << "Escolha uma das operações";
        QTest::newRow("hint without bar") << "Result" << QPoint() << ResultHint << ResultHint;
        QTest::newRow("empty short hint") << "Author" << QPoint() << "" << longHint(AuthorHint);
        QTest::newRow("disabled control") << "Disabled" << QPoint() << "Desligado" << "Controle desligado";
        QTest::newRow("control without hint") << "Time" << QPoint() << "" << "";
        QTest::newRow("bare window area") << "Window" << QPoint(300, 220) << "" << "";
    }

    void eachControlShowsItsHints()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(QString, tip);
        QFETCH(QString, status);

        TestWindow w;
        QVERIFY(w.exposed());
        QStringList written;
        HintManager hints([&written](const QString& text) { written << text; });
        Pointer pointer(Driver::Window, w);

        pointer.moveTo(control, at);
        if (tip.isEmpty()) {
            QTest::qWait(BeyondPauseMs);
            QVERIFY(!hints.tipShown());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(hints.tipText(), tip, 3000);
        }
        QCOMPARE(hints.currentHint(), status);
        // Nothing is written until there is a hint to show.
        QCOMPARE(written, status.isEmpty() ? QStringList() : QStringList{status});
        QVERIFY(!QToolTip::isVisible());
    }

    void statusWritesOnlyChanges_data()
    {
        QTest::addColumn<Driver>("driver");
        QTest::newRow("window events") << Driver::Window;
        QTest::newRow("cursor position") << Driver::Cursor;
        QTest::newRow("widget events") << Driver::Direct;
    }

    void statusWritesOnlyChanges()
    {
        QFETCH(Driver, driver);

        TestWindow w;
        QVERIFY(w.exposed());
        QStringList written;
        HintManager hints([&written](const QString& text) { written << text; });
        Pointer pointer(driver, w);

        struct Step {
            const char* where;  // nullptr: out of the window
            QPoint at;
            QStringList written;
        };
        const QString frames = longHint(FramesHint);
        const QString op = longHint(OpHint);
        const QString calc = longHint(CalcHint);
        const Step steps[] = {
            {"Time", {}, {}},  // no hint yet: the status bar keeps its text
            {"Window", {300, 220}, {}},
            {"Frames", {}, {frames}},
            {"Frames", {5, 5}, {frames}},  // same control, nothing new
            {"Plus", {}, {frames, op}},
            {"Minus", {}, {frames, op}},  // other control, same hint
            {"Group", {120, 80}, {frames, op}},
            {"Time", {}, {frames, op, ""}},
            {"Window", {300, 220}, {frames, op, ""}},
            {"Calc", {}, {frames, op, "", calc}},
            {nullptr, {}, {frames, op, "", calc, ""}},
        };
        for (const Step& step : steps) {
            if (step.where)
                pointer.moveTo(QString::fromLatin1(step.where), step.at);
            else
                pointer.leaveWindow();
            settle();
            const QString where = step.where ? QString::fromLatin1(step.where) : QStringLiteral("outside");
            QVERIFY2(written == step.written,
                     qPrintable(where + QStringLiteral(": written [") + written.join(u',') + u']'));
            QCOMPARE(hints.currentHint(), step.written.isEmpty() ? QString() : step.written.last());
        }
    }

    void tipWaitsThenExpires()
    {
        TestWindow w;
        QVERIFY(w.exposed());
        HintManager hints(nullptr);
        Pointer pointer(Driver::Window, w);
        pointer.moveTo("Window", {300, 220});
        settle();

        QElapsedTimer clock;
        clock.start();
        pointer.moveTo("Frames");
        QTest::qWait(EarlyMs);
        QVERIFY(!hints.tipShown());
        QTRY_VERIFY_WITH_TIMEOUT(hints.tipShown(), 3000);
        QVERIFY2(clock.elapsed() >= MinPauseMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(hints.tipText(), QStringLiteral("Frames"));

        // Just below the pointer.
        const QPoint pointerAt = w.get("Frames")->mapToGlobal(w.get("Frames")->rect().center());
        const QRect tip = hints.tipGeometry();
        QVERIFY2(tip.top() > pointerAt.y() && tip.top() - pointerAt.y() <= 40 &&
                     qAbs(tip.left() - pointerAt.x()) <= 40,
                 qPrintable(QStringLiteral("tip at %1,%2").arg(tip.left()).arg(tip.top())));

        clock.restart();
        QTRY_VERIFY_WITH_TIMEOUT(!hints.tipShown(), HintManager::HintHidePauseMs + 3000);
        QVERIFY2(clock.elapsed() >= HintManager::HintHidePauseMs - 500, qPrintable(QString::number(clock.elapsed())));

        // Resting on, or moving within, the same control does not bring it back.
        pointer.moveTo("Frames", {5, 5});
        QTest::qWait(BeyondPauseMs);
        QVERIFY(!hints.tipShown());
    }

    void tipGoesWhenPointerLeaves_data()
    {
        QTest::addColumn<QString>("to");  // empty: out of the window
        QTest::addColumn<QPoint>("at");

        QTest::newRow("bare window area") << "Window" << QPoint(300, 220);
        QTest::newRow("control without hint") << "Time" << QPoint();
        QTest::newRow("empty short hint") << "Author" << QPoint();
        QTest::newRow("out of the window") << "" << QPoint();
    }

    void tipGoesWhenPointerLeaves()
    {
        QFETCH(QString, to);
        QFETCH(QPoint, at);

        TestWindow w;
        QVERIFY(w.exposed());
        HintManager hints(nullptr);
        Pointer pointer(Driver::Window, w);
        pointer.moveTo("Frames");
        QTRY_VERIFY_WITH_TIMEOUT(hints.tipShown(), 3000);

        QElapsedTimer clock;
        clock.start();
        if (to.isEmpty())
            pointer.leaveWindow();
        else
            pointer.moveTo(to, at);
        QTRY_VERIFY_WITH_TIMEOUT(!hints.tipShown(), 3000);
        QVERIFY2(clock.elapsed() < AtOnceMs, qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(BeyondPauseMs);
        QVERIFY(!hints.tipShown());
    }

    void tipFollowsAtOnceWhileShown()
    {
        TestWindow w;
        QVERIFY(w.exposed());
        HintManager hints(nullptr);
        Pointer pointer(Driver::Window, w);
        pointer.moveTo("Frames");
        QTRY_VERIFY_WITH_TIMEOUT(hints.tipShown(), 3000);

        const struct {
            const char* control;
            const char* tip;
        } moves[] = {{"Calc", "Calcular"}, {"Plus", "Operação"}, {"Disabled", "Desligado"}};
        for (const auto& move : moves) {
            QElapsedTimer clock;
            clock.start();
            pointer.moveTo(QString::fromLatin1(move.control));
            QTRY_COMPARE_WITH_TIMEOUT(hints.tipText(), QString::fromUtf8(move.tip), 3000);
            QVERIFY2(clock.elapsed() < AtOnceMs, move.control);
            const QWidget* control = w.get(QString::fromLatin1(move.control));
            const QPoint pointerAt = control->mapToGlobal(control->rect().center());
            QVERIFY2(qAbs(hints.tipGeometry().top() - pointerAt.y()) <= 40, move.control);
        }

        // Once it has gone, the next control waits for the whole pause again.
        pointer.moveTo("Window", {300, 220});
        QTRY_VERIFY_WITH_TIMEOUT(!hints.tipShown(), 3000);
        QElapsedTimer clock;
        clock.start();
        pointer.moveTo("Calc");
        QTest::qWait(EarlyMs);
        QVERIFY(!hints.tipShown());
        QTRY_COMPARE_WITH_TIMEOUT(hints.tipText(), QStringLiteral("Calcular"), 3000);
        QVERIFY(clock.elapsed() >= MinPauseMs);
    }

    void clickOrKeyHidesTipUntilAnotherControl_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("mouse click") << true;
        QTest::newRow("key press") << false;
    }

    void clickOrKeyHidesTipUntilAnotherControl()
    {
        QFETCH(bool, click);

        TestWindow w;
        QVERIFY(w.exposed());
        HintManager hints(nullptr);
        Pointer pointer(Driver::Window, w);
        pointer.moveTo("Frames");
        QTRY_VERIFY_WITH_TIMEOUT(hints.tipShown(), 3000);

        QWidget* frames = w.get("Frames");
        if (click)
            QTest::mouseClick(w.window().windowHandle(), Qt::LeftButton, {}, frames->mapTo(&w.window(), QPoint(6, 6)));
        else
            QTest::keyClick(&w.window(), Qt::Key_A);
        QTRY_VERIFY_WITH_TIMEOUT(!hints.tipShown(), 1000);
        pointer.moveTo(frames, {8, 8});
        QTest::qWait(BeyondPauseMs);
        QVERIFY(!hints.tipShown());

        pointer.moveTo("Calc");
        QTRY_COMPARE_WITH_TIMEOUT(hints.tipText(), QStringLiteral("Calcular"), 3000);
    }

    void qtToolTipsSuppressedWhileInstalled()
    {
        TestWindow w;
        QVERIFY(w.exposed());
        QWidget* time = w.get("Time");
        time->setToolTip(QStringLiteral("Qt's own"));
        auto askForToolTip = [time] {
            const QPoint at = time->rect().center();
            QHelpEvent help(QEvent::ToolTip, at, time->mapToGlobal(at));
            QCoreApplication::sendEvent(time, &help);
        };

        QStringList written;
        auto hints = std::make_unique<HintManager>([&written](const QString& text) { written << text; });
        askForToolTip();
        QTest::qWait(100);
        QVERIFY(!QToolTip::isVisible());

        // Gone with the manager: Qt's tooltip works again and hints are not followed.
        hints.reset();
        askForToolTip();
        QTRY_VERIFY(QToolTip::isVisible());
        QToolTip::hideText();
        Pointer pointer(Driver::Window, w);
        pointer.moveTo("Frames");
        QTest::qWait(BeyondPauseMs);
        QVERIFY(written.isEmpty());
    }

    void controlDeletedUnderPointer()
    {
        TestWindow w;
        QVERIFY(w.exposed());
        HintManager hints(nullptr);
        Pointer pointer(Driver::Window, w);
        pointer.moveTo("Frames");
        QTRY_VERIFY_WITH_TIMEOUT(hints.tipShown(), 3000);

        // The manager holds on to the control it last saw; it must notice that it is gone.
        delete w.get("Frames");
        pointer.moveTo("Window", {300, 220});
        settle();
        QVERIFY(!hints.tipShown());
        QCOMPARE(hints.currentHint(), QString());
        pointer.moveTo("Calc");
        QTRY_COMPARE_WITH_TIMEOUT(hints.tipText(), QStringLiteral("Calcular"), 3000);
        QCOMPARE(hints.currentHint(), longHint(CalcHint));
    }
};

QTEST_MAIN(HintsTest)
#include "HintsTest.moc"
