/*
 * Checks how a control's hint reaches the user: its short part as a tooltip by the pointer after a
 * pause, its long part as status text at once. A test moves a Pointer over the TestWindow, calls
 * settle() so that the manager takes in the new position, runs the pause out through ManualTimers,
 * and compares the manager's state with the status texts collected in written_. The order matters,
 * since the pause starts only once the move has been taken in. Window, timers, manager and
 * collected texts are shared by the tests, and init() sets them up afresh before each one.
 */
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

#include <functional>
#include <memory>

using namespace tempirel::toolkit;

namespace {

// The text before the first bar is the short part and the rest the long one. The set covers the
// forms a hint can take: both parts, an empty short part, and no bar at all, where the whole text
// serves as both.
const QString FramesHint = QStringLiteral("Frames|Total de frames");
const QString CalcHint = QStringLiteral("Calcular|Calcular o resultado");
const QString OpHint = QStringLiteral("Operação|Escolha uma das operações");
const QString AuthorHint = QStringLiteral("|Feita pela Selvaro Informática (by Juvi)");
const QString ResultHint = QStringLiteral("Você pode copiar e colar o resultado da operação diretamente no Lantorra");
const QString DisabledHint = QStringLiteral("Desligado|Controle desligado");

// The manager's two pauses as timers that the tests run out by hand, so that
// no test but the one on the real timing waits for a pause to pass.
class ManualTimers {
public:
    // The manager owns the timers it gets from here, while this class keeps plain pointers to
    // them. Asking for a pause again moves the pointer to the newest timer. The factory holds this
    // object's address, so the object must outlive the manager.
    HintTimerFactory factory()
    {
        return [this](HintPause pause, std::function<void()> timeout) -> std::unique_ptr<HintTimer> {
            auto timer = std::make_unique<Timer>(std::move(timeout));
            (pause == HintPause::Show ? show_ : hide_) = timer.get();
            return timer;
        };
    }

    // Needs a living manager made with factory(): before that the pointer is null, and after the
    // manager has gone it points at a deleted timer. The same holds for runOut().
    bool running(HintPause pause) const { return timer(pause)->active; }

    // Runs the pause out if it is running; tells whether it was.
    bool runOut(HintPause pause)
    {
        Timer* t = timer(pause);
        if (!t->active)
            return false;
        // Stopped before the call, as with a single-shot timer: the timeout may start this timer
        // again, and stopping it afterwards would undo that.
        t->stop();
        t->timeout();
        return true;
    }

private:
    // Starting only marks the timer as running; no time passes until a test calls runOut().
    struct Timer final : HintTimer {
        explicit Timer(std::function<void()> f) : timeout(std::move(f)) {}
        void start() override { active = true; }
        void stop() override { active = false; }
        std::function<void()> timeout;
        bool active = false;
    };

    Timer* timer(HintPause pause) const { return pause == HintPause::Show ? show_ : hide_; }

    // Not owned; filled in by factory() when a manager asks for its timers.
    Timer* show_ = nullptr;
    Timer* hide_ = nullptr;
};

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
        // The radio buttons are placed inside the group and have no hint of their own, so resting
        // on them must give the group's. They end at x = 70 of its 160, which leaves bare group
        // area to the right for {120, 80}.
        auto* group = add<QGroupBox>(&window_, "Group", {10, 80, 160, 100}, OpHint);
        add<QRadioButton>(group, "Plus", {10, 25, 60, 20}, {})->setText(QStringLiteral("+"));
        add<QRadioButton>(group, "Minus", {10, 55, 60, 20}, {})->setText(QStringLiteral("-"));
        // An edit without a hint, for moves that must clear the tooltip and the status text.
        add<QLineEdit>(&window_, "Time", {200, 10, 120, 22}, {});
        add<QLabel>(&window_, "Author", {200, 50, 180, 20}, AuthorHint)->setText(QStringLiteral("example.com"));
        add<QLineEdit>(&window_, "Result", {200, 80, 180, 22}, ResultHint)->setReadOnly(true);
        // Disabled, because a control that takes no input must still explain itself.
        add<QLabel>(&window_, "Disabled", {200, 120, 100, 20}, DisabledHint)->setEnabled(false);
        window_.show();
    }

    // The pointer's Window driver sends its events to the native window, so the tests wait for it
    // to be on screen first.
    bool exposed() { return QTest::qWaitForWindowExposed(&window_); }
    QWidget& window() { return window_; }

    QWidget* get(const QString& name)
    {
        // findChild looks only below the window, so the window's own name is compared first. An
        // unknown name gives null, which Pointer::moveTo reports.
        return name == window_.objectName() ? &window_ : window_.findChild<QWidget*>(name);
    }

private:
    template <class W>
    W* add(QWidget* parent, const char* name, QRect geometry, const QString& hint)
    {
        // The parent owns the control, so it goes with the window.
        auto* w = new W(parent);
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(geometry);
        // A control without a hint gets no property at all. A property that is set but empty is
        // another case, tested with "blank" further down.
        if (!hint.isEmpty())
            w->setProperty(HintProperty, hint);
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

// Moves the pointer in the way its driver says, so that the same steps can be run with each way.
class Pointer {
public:
    Pointer(Driver driver, TestWindow& window) : driver_(driver), window_(window)
    {
        // Qt drops a move to where the pointer already is, which may be where
        // the test before left it: start from bare area, by two moves.
        if (driver_ == Driver::Window) {
            // Both points are bare, as the nearest control starts at 10, 10. If the pointer was
            // already at 1, 1 the first move is dropped, but the second still counts.
            moveTo(&window.window(), {1, 1});
            moveTo(&window.window(), {2, 2});
        } else if (driver_ == Driver::Cursor) {
            // The window covers 40 to 440 across and 40 to 300 down, so 760, 560 is well clear of
            // it. The Direct driver needs no such start, as it sends its events itself.
            QCursor::setPos(Outside);
        }
    }

    // To a point of a control; a null point is its centre.
    void moveTo(QWidget* target, QPoint at = {})
    {
        // A failure returns from this helper, not from the test that called it; the test is marked
        // as failed and goes on.
        QVERIFY(target);
        // QPoint() is 0, 0, so the top left pixel of a control cannot be asked for.
        if (at.isNull())
            at = target->rect().center();
        QWidget& top = window_.window();
        switch (driver_) {
        // The native window takes positions in its own coordinates, so the point is carried over
        // from the control to the top window.
        case Driver::Window: QTest::mouseMove(top.windowHandle(), target->mapTo(&top, at)); break;
        case Driver::Cursor: QTest::mouseMove(target, at); break;
        case Driver::Direct: {
            // A widget is not left when the pointer goes into one of its children. From "Group" to
            // "Plus" no Leave is sent; from "Plus" to "Minus" one goes to "Plus".
            if (last_ && last_ != target && !last_->isAncestorOf(target))
                sendLeave(last_);
            const QPointF global = target->mapToGlobal(QPointF(at));
            // Enter goes before the move, the order in which Qt reports a pointer arriving on a
            // widget.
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
            // Sent to the native window, as the platform does when the pointer goes out.
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(window_.window().windowHandle(), &leave);
            break;
        }
        case Driver::Cursor: QCursor::setPos(Outside); break;
        case Driver::Direct:
            // The control is left before the window around it. When the pointer was last on the
            // window itself this step is skipped, so that the window gets one Leave and not two.
            if (last_ && last_ != &window_.window())
                sendLeave(last_);
            sendLeave(&window_.window());
            // Forgotten, so that the next move does not send a second Leave to the same control.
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
    // Used by the Direct driver alone. It turns null when its widget is deleted, so no Leave is
    // sent to a control that is gone.
    QPointer<QWidget> last_;
};

// Lets the idle update run.
void settle() { QTest::qWait(5); }

} // namespace

// Lets QTest use the enum as the type of a data column. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Driver)

class HintsTest : public QObject {
    Q_OBJECT

    // Every test starts with the hand-made window shown and a manager on
    // manual timers whose status writes are recorded.
    std::unique_ptr<TestWindow> w_;
    // Declared before hints_, so it is destroyed after the manager that uses its factory.
    ManualTimers timers_;
    std::unique_ptr<HintManager> hints_;
    // Each status text in the order written. An empty string is a write as well: it clears the
    // status bar.
    QStringList written_;

    void startHints(const HintTimerFactory& timers)
    {
        // Without this the new manager would be built while the old one still lived, since an
        // assignment destroys the old object last.
        hints_.reset(); // the old one's filter goes first
        hints_ = std::make_unique<HintManager>([this](const QString& text) { written_ << text; }, timers);
    }

    // The pointer comes to rest on a control: the tooltip shows once the
    // pause has run out, and not before.
    void restOn(Pointer& pointer, const QString& control, QPoint at = {})
    {
        pointer.moveTo(control, at);
        // The manager takes in a move when idle, so before this the pause would not be running
        // yet.
        settle();
        QVERIFY(!hints_->tipShown());
        // Also fails when no pause was started, for example because a tooltip is already up and
        // simply follows the pointer.
        QVERIFY(timers_.runOut(HintPause::Show));
    }

private slots:
    void init()
    {
        // No tooltip of any kind left over from the test before.
        QTRY_VERIFY(!QToolTip::isVisible());
        written_.clear();
        w_ = std::make_unique<TestWindow>();
        // Shown before the manager starts, so what happens while the window appears is not
        // recorded.
        QVERIFY(w_->exposed());
        startHints(timers_.factory());
    }

    void cleanup()
    {
        // The manager goes before the window it watches. Both go after each test, including one
        // that failed.
        hints_.reset();
        w_.reset();
    }

    void splitsAtTheFirstBar_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shortPart");
        QTest::addColumn<QString>("longPart");

        struct Row {
            const char* tag;
            QString hint;
            QString shortPart;
            QString longPart;
        };
        // Only the first bar divides: "a|b|c||" gives "a" and "b|c||", with the later bars kept as
        // text.
        const Row rows[] = {
            {.tag = "both parts", .hint = FramesHint, .shortPart = "Frames", .longPart = "Total de frames"},
            {.tag = "no bar: whole text both", .hint = ResultHint, .shortPart = ResultHint, .longPart = ResultHint},
            {.tag = "empty short part",
             .hint = AuthorHint,
             .shortPart = "",
             .longPart = "Feita pela Selvaro Informática (by Juvi)"},
            {.tag = "empty long part", .hint = "Calcular|", .shortPart = "Calcular", .longPart = ""},
            {.tag = "several bars", .hint = "a|b|c||", .shortPart = "a", .longPart = "b|c||"},
            {.tag = "bar alone", .hint = "|", .shortPart = "", .longPart = ""},
            {.tag = "empty", .hint = "", .shortPart = "", .longPart = ""},
        };
        for (const Row& row : rows)
            QTest::newRow(row.tag) << row.hint << row.shortPart << row.longPart;
    }

    void splitsAtTheFirstBar()
    {
        QFETCH(QString, hint);
        QFETCH(QString, shortPart);
        QFETCH(QString, longPart);
        QCOMPARE(shortHint(hint), shortPart);
        QCOMPARE(longHint(hint), longPart);
    }

    // The first column is the object name of a widget in the small tree that the test builds; an
    // empty name stands for a null widget.
    void hintOfTakesOwnOrNearestAncestors_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("hint");

        QTest::newRow("own hint") << "own"
                                  << "Own|own";
        QTest::newRow("radio takes its group's") << "radio"
                                                 << "Group|group";
        QTest::newRow("nearest ancestor wins") << "deep"
                                               << "Inner|inner";
        QTest::newRow("empty own hint falls through") << "blank"
                                                      << "Group|group";
        QTest::newRow("no hint up to the window") << "plain"
                                                  << "";
        // The dialog is a child of the group but a window of its own, so the search stops there
        // and does not reach the group's hint.
        QTest::newRow("not across windows") << "dialog"
                                            << "";
        QTest::newRow("no widget") << ""
                                   << "";
    }

    void hintOfTakesOwnOrNearestAncestors()
    {
        QFETCH(QString, widget);
        QFETCH(QString, hint);

        QWidget window;
        // A null hint leaves the property unset, while "" sets it to an empty text. hintOf must
        // pass over both and go on to the parent.
        auto make = [](QWidget* parent, const char* name, const char* hint, Qt::WindowFlags flags = {}) {
            auto* w = new QWidget(parent, flags);
            w->setObjectName(QString::fromLatin1(name));
            if (hint)
                w->setProperty(HintProperty, QString::fromUtf8(hint));
            return w;
        };
        QWidget* group = make(&window, "group", "Group|group");
        make(group, "radio", nullptr);
        // Puts "deep" inside "inner" inside "group". Both ancestors have a hint, which shows that
        // the nearer one wins.
        make(make(group, "inner", "Inner|inner"), "deep", nullptr);
        make(group, "blank", "");
        make(&window, "plain", nullptr);
        make(&window, "own", "Own|own");
        make(group, "dialog", nullptr, Qt::Window);

        const QWidget* target = widget.isEmpty() ? nullptr : window.findChild<QWidget*>(widget);
        // A misspelt name would find null, whose hint is empty, and a row that expects no hint
        // would then pass by mistake.
        QVERIFY(widget.isEmpty() || target);
        QCOMPARE(hintOf(target), hint);
    }

    void eachControlShowsItsHints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QPoint>("at"); // null: the centre
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("status");

        // The point has a default, so a row that leaves it out means the centre of its control.
        struct Row {
            const char* tag;
            const char* control;
            QPoint at = {};
            QString tip;
            QString status;
        };
        // The tip is the short part and the status the long part. The author label has no short
        // part, so it fills the status text and shows no tooltip.
        const Row rows[] = {
            {.tag = "label", .control = "Frames", .tip = "Frames", .status = "Total de frames"},
            {.tag = "button", .control = "Calc", .tip = "Calcular", .status = "Calcular o resultado"},
            {.tag = "group",
             .control = "Group",
             .at = {120, 80},
             .tip = "Operação",
             .status = "Escolha uma das operações"},
            {.tag = "radio in group", .control = "Plus", .tip = "Operação", .status = "Escolha uma das operações"},
            {.tag = "hint without bar", .control = "Result", .tip = ResultHint, .status = ResultHint},
            {.tag = "empty short hint", .control = "Author", .tip = "", .status = longHint(AuthorHint)},
            {.tag = "disabled control", .control = "Disabled", .tip = "Desligado", .status = "Controle desligado"},
            {.tag = "control without hint", .control = "Time", .tip = "", .status = ""},
            {.tag = "bare window area", .control = "Window", .at = {300, 220}, .tip = "", .status = ""},
        };
        for (const Row& row : rows)
            QTest::newRow(row.tag) << row.control << row.at << row.tip << row.status;
    }

    void eachControlShowsItsHints()
    {
        QFETCH(QString, control);
        QFETCH(QPoint, at);
        QFETCH(QString, tip);
        QFETCH(QString, status);

        Pointer pointer(Driver::Window, *w_);

        pointer.moveTo(control, at);
        settle();
        // The result is not checked, as a control without a short hint need not have started a
        // pause.
        timers_.runOut(HintPause::Show);
        QCOMPARE(hints_->tipText(), tip);
        QCOMPARE(hints_->currentHint(), status);
        // Nothing is written until there is a hint to show.
        QCOMPARE(written_, status.isEmpty() ? QStringList() : QStringList{status});
        // The manager's tooltip is its own and not Qt's, so Qt reports none even while one is up.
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

        Pointer pointer(driver, *w_);

        // The list holds all writes since the test began, not just those of its step, so an extra
        // write at some step shows up there.
        struct Step {
            const char* where; // nullptr: out of the window
            QPoint at;
            QStringList written;
        };
        const QString frames = longHint(FramesHint);
        const QString op = longHint(OpHint);
        const QString calc = longHint(CalcHint);
        // From "Frames" to "Plus" one text is added. "Minus" and the bare group area have that
        // same hint and add nothing. "Time" adds one empty text, and the bare window after it adds
        // no second one.
        const Step steps[] = {
            {"Time", {}, {}}, // no hint yet: the status bar keeps its text
            {"Window", {300, 220}, {}},
            {"Frames", {}, {frames}},
            {"Frames", {5, 5}, {frames}}, // same control, nothing new
            {"Plus", {}, {frames, op}},
            {"Minus", {}, {frames, op}}, // other control, same hint
            {"Group", {120, 80}, {frames, op}},
            {"Time", {}, {frames, op, ""}},
            {"Window", {300, 220}, {frames, op, ""}},
            {"Calc", {}, {frames, op, "", calc}},
            {nullptr, {}, {frames, op, "", calc, ""}},
        };
        // The steps build on each other: each starts with the pointer and the status text where
        // the last one left them.
        for (const Step& step : steps) {
            if (step.where)
                pointer.moveTo(QString::fromLatin1(step.where), step.at);
            else
                pointer.leaveWindow();
            settle();
            const QString where = step.where ? QString::fromLatin1(step.where) : QStringLiteral("outside");
            QVERIFY2(written_ == step.written,
                     qPrintable(where + QStringLiteral(": written [") + written_.join(u',') + u']'));
            // The current hint equals the last text written, or is empty while nothing has been
            // written.
            QCOMPARE(hints_->currentHint(), step.written.isEmpty() ? QString() : step.written.last());
        }
    }

    // The one test on the toolkit's real timing: 500 ms to show, 2500 ms up.
    void tipWaitsThenExpires()
    {
        const HintTiming real;
        // Replaces the manager that init() made on manual timers.
        startHints(realHintTimers(real));
        Pointer pointer(Driver::Window, *w_);
        // Starts from bare area, so that coming to "Frames" is a fresh arrival.
        pointer.moveTo("Window", {300, 220});
        settle();

        QElapsedTimer clock;
        // Started before the move, so the time measured covers the whole pause.
        clock.start();
        pointer.moveTo("Frames");
        // With a pause of 500 ms this looks after about 300, when the tooltip must still be
        // hidden.
        QTest::qWait(real.showPauseMs - 200);
        QVERIFY(!hints_->tipShown());
        QTRY_VERIFY_WITH_TIMEOUT(hints_->tipShown(), 3000);
        // The 30 ms allow for a timer that fires a little early: at 500 ms, anything from 470
        // passes. The long limit above is for slow machines.
        QVERIFY2(clock.elapsed() >= real.showPauseMs - 30, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(hints_->tipText(), QStringLiteral("Frames"));

        // Just below the pointer.
        const QPoint pointerAt = w_->get("Frames")->mapToGlobal(w_->get("Frames")->rect().center());
        const QRect tip = hints_->tipGeometry();
        // Below the pointer by at most 40 pixels, and within 40 of it to either side.
        QVERIFY2(tip.top() > pointerAt.y() && tip.top() - pointerAt.y() <= 40 && qAbs(tip.left() - pointerAt.x()) <= 40,
                 qPrintable(QStringLiteral("tip at %1,%2").arg(tip.left()).arg(tip.top())));

        // Restarted when the test notices the tooltip, which may be some time after it came up.
        // That is why the check below accepts 2000 ms for a pause of 2500.
        clock.restart();
        QTRY_VERIFY_WITH_TIMEOUT(!hints_->tipShown(), real.hidePauseMs + 3000);
        QVERIFY2(clock.elapsed() >= real.hidePauseMs - 500, qPrintable(QString::number(clock.elapsed())));

        // Resting on, or moving within, the same control does not bring it back.
        pointer.moveTo("Frames", {5, 5});
        // 700 ms, longer than the pause to show, so a pause wrongly started by the move would have
        // run out by now.
        QTest::qWait(real.showPauseMs + 200);
        QVERIFY(!hints_->tipShown());
    }

    void tipGoesWhenPointerLeaves_data()
    {
        QTest::addColumn<QString>("to"); // empty: out of the window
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

        Pointer pointer(Driver::Window, *w_);
        restOn(pointer, "Frames");
        QVERIFY(hints_->tipShown());

        if (to.isEmpty())
            pointer.leaveWindow();
        else
            pointer.moveTo(to, at);
        settle();
        QVERIFY(!hints_->tipShown()); // at once, not after a pause
        // Had the move started a pause, this would run it out; the tooltip must stay away even
        // then.
        timers_.runOut(HintPause::Show);
        QVERIFY(!hints_->tipShown());
    }

    void tipFollowsAtOnceWhileShown()
    {
        Pointer pointer(Driver::Window, *w_);
        restOn(pointer, "Frames");

        // Visited in turn with the tooltip up from "Frames". The last one is disabled, and the
        // tooltip must follow there too.
        const struct {
            const char* control;
            const char* tip;
        } moves[] = {{"Calc", "Calcular"}, {"Plus", "Operação"}, {"Disabled", "Desligado"}};
        for (const auto& move : moves) {
            pointer.moveTo(QString::fromLatin1(move.control));
            settle();
            QVERIFY2(!timers_.running(HintPause::Show), move.control); // no new pause
            QCOMPARE(hints_->tipText(), QString::fromUtf8(move.tip));
            const QWidget* control = w_->get(QString::fromLatin1(move.control));
            const QPoint pointerAt = control->mapToGlobal(control->rect().center());
            // Either side of the pointer will do here; what counts is that the tooltip moved along
            // with it.
            QVERIFY2(qAbs(hints_->tipGeometry().top() - pointerAt.y()) <= 40, move.control);
        }

        // Once it has gone, the next control waits for the whole pause again.
        pointer.moveTo("Window", {300, 220});
        settle();
        QVERIFY(!hints_->tipShown());
        // restOn() fails unless a pause was running, which proves that the wait has begun again.
        restOn(pointer, "Calc");
        QCOMPARE(hints_->tipText(), QStringLiteral("Calcular"));
    }

    void clickOrKeyHidesTipUntilAnotherControl_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("mouse click") << true;
        QTest::newRow("key press") << false;
    }

    // A click and a key press must act alike: each hides the tooltip and keeps it away while the
    // pointer stays on that control.
    void clickOrKeyHidesTipUntilAnotherControl()
    {
        QFETCH(bool, click);

        Pointer pointer(Driver::Window, *w_);
        restOn(pointer, "Frames");

        QWidget* frames = w_->get("Frames");
        if (click)
            QTest::mouseClick(w_->window().windowHandle(), Qt::LeftButton, {},
                              frames->mapTo(&w_->window(), QPoint(6, 6)));
        else
            QTest::keyClick(&w_->window(), Qt::Key_A);
        settle();
        QVERIFY(!hints_->tipShown());
        // Another point of the same control, so this move must not start a pause.
        pointer.moveTo(frames, {8, 8});
        settle();
        // False means that no pause was running at all, which is stricter than a tooltip that
        // merely failed to show.
        QVERIFY(!timers_.runOut(HintPause::Show));
        QVERIFY(!hints_->tipShown());

        restOn(pointer, "Calc");
        QCOMPARE(hints_->tipText(), QStringLiteral("Calcular"));
    }

    void qtToolTipsSuppressedWhileInstalled()
    {
        QWidget* time = w_->get("Time");
        // "Time" has no hint, so Qt's tooltip must be held back even on a control the manager has
        // nothing to say about.
        time->setToolTip(QStringLiteral("Qt's own"));
        auto askForToolTip = [time] {
            const QPoint at = time->rect().center();
            // The request Qt makes itself after the pointer has rested, sent directly to save the
            // wait.
            QHelpEvent help(QEvent::ToolTip, at, time->mapToGlobal(at));
            QCoreApplication::sendEvent(time, &help);
        };

        askForToolTip();
        settle();
        QVERIFY(!QToolTip::isVisible());

        // Gone with the manager: Qt's tooltip works again and hints are not followed.
        hints_.reset();
        // The same request now brings the tooltip up, which shows that the manager held it back
        // before and not some fault in the request.
        askForToolTip();
        QTRY_VERIFY(QToolTip::isVisible());
        // Hidden here, or init() of the next test would have to wait for it to go.
        QToolTip::hideText();
        Pointer pointer(Driver::Window, *w_);
        pointer.moveTo("Frames");
        settle();
        QVERIFY(written_.isEmpty());
    }

    void controlDeletedUnderPointer()
    {
        Pointer pointer(Driver::Window, *w_);
        // The tooltip has to be up before the control goes, so that the manager has something to
        // take down.
        restOn(pointer, "Frames");

        // The manager holds on to the control it last saw; it must notice that it is gone.
        delete w_->get("Frames");
        pointer.moveTo("Window", {300, 220});
        settle();
        QVERIFY(!hints_->tipShown());
        QCOMPARE(hints_->currentHint(), QString());
        // After the loss the manager must work on as usual, with a whole pause, the tooltip and
        // the status text for the next control.
        restOn(pointer, "Calc");
        QCOMPARE(hints_->tipText(), QStringLiteral("Calcular"));
        QCOMPARE(hints_->currentHint(), longHint(CalcHint));
    }
};

// Supplies main() with the QApplication that widgets need. The test class is declared in a source
// file, so its generated code has to be included below.
QTEST_MAIN(HintsTest)
#include "HintsTest.moc"
