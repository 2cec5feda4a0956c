#include "FieldWindow.h"
#include "MaskEditAccessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace fieldtest;
using tempirel::field::maskEditAccessibleFactory;

namespace {

// Looked up anew on each call, so a key sent after a Tab goes to the widget that Tab reached. It
// is null while no window of the application is active, so the key helpers need the active window
// that init() waits for.
QWidget* focused() { return QApplication::focusWidget(); }

// Keys go where the focus is, as the user's do.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
}

// The focus is looked up once for the whole string, so all characters go to the widget that had it
// at the start. An empty string sends nothing.
void type(const char* text) { QTest::keyClicks(focused(), QString::fromLatin1(text)); }

// A click as the platform delivers it (to the window, before Qt moves the
// focus) or straight to the widget, as widget tests often send it.
enum class ClickPath { Window, Widget };

void mouse(QTest::MouseAction action, QWidget* target, ClickPath path)
{
    const QPoint center = target->rect().center();
    // Sent straight to the widget, the event is in the widget's own coordinates and skips the
    // window's search for the child under the pointer.
    if (path == ClickPath::Widget) {
        QTest::mouseEvent(action, target, Qt::LeftButton, Qt::NoModifier, center);
        return;
    }
    // The event goes to the native window, so the point has to be mapped to the top-level widget.
    // windowHandle() exists only once that widget has been shown or otherwise created.
    QWidget* top = target->window();
    QTest::mouseEvent(action, top->windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(top, center));
}

void click(QWidget* target, ClickPath path) { mouse(QTest::MouseClick, target, path); }
// Leaves the button down: no release follows, as when another window takes it.
void press(QWidget* target, ClickPath path) { mouse(QTest::MousePress, target, path); }

// Mouse releases that reach a widget.
class ReleaseCounter : public QObject {
public:
    // An object's filters run after the application's own filters and before the object's handler.
    // A release stopped at the application is therefore not counted, while one about to be handled
    // by the widget is.
    explicit ReleaseCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::MouseButtonRelease;
        // False passes the event on, so counting does not change what the widget does.
        return false;
    }
};

} // namespace

// The data tables hold values of these types. The macro specialises a template in the global
// namespace, so it stands outside the unnamed one.
Q_DECLARE_METATYPE(ClickPath)
Q_DECLARE_METATYPE(Qt::FocusReason)

class MaskEditTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first window is built, so the factory is in place when a test asks for
    // a field's accessible interface.
    void initTestCase() { QAccessible::installFactory(maskEditAccessibleFactory); }
    void init();
    void cleanup();

    void startSelectsEverything();
    void typingEightDigitsEntersATimeCode();
    void refusedKeyBeepsAndChangesNothing();
    void leavingIncompleteFieldFails_data();
    void leavingIncompleteFieldFails();
    void escapeThenTabMovesOn();
    void returnFromAnotherWindowRenewsNothing();
    void enterInACompleteFieldIsLeftToTheWindow();
    void ctrlEnterReachesTheWindow_data();
    void ctrlEnterReachesTheWindow();
    void clickOnAFocusTakerIsEaten_data();
    void clickOnAFocusTakerIsEaten();
    void clickOnALabelChecksNothing_data() { clickPaths(); }
    void clickOnALabelChecksNothing();
    void clickAfterTheFailureWorks_data() { clickPaths(); }
    void clickAfterTheFailureWorks();
    void focusRequestIsRefusedAsTabIs_data();
    void focusRequestIsRefusedAsTabIs();
    void focusRequestMeetsAnotherField();
    void focusMovedWhileTheErrorBoxIsUp();
    void focusByTabSelectsAllByClickDoesNot();
    void paste_data();
    void paste();
    void copyAndCut();
    void setTextCountsPositionsAsTheStringDoes();

private:
    // Kept out of the slots section, or Qt Test would run it as a test.
    static void clickPaths()
    {
        QTest::addColumn<ClickPath>("path");
        QTest::newRow("via the window") << ClickPath::Window;
        QTest::newRow("via the widget") << ClickPath::Widget;
    }

    // The window goes on writing to this same object, so tests clear it by assigning to it in
    // place. Declared before window_, it is also destroyed after it.
    Log log_;
    std::unique_ptr<Window> window_;

    // The first field changed to 12:3_'__"__ with the focus in it.
    void makeFirstIncomplete()
    {
        // Everything is selected on entry, so the 1 replaces the whole text and blanks the rest:
        // 1_:__'__"__. The 2 fills position 1, and the 3 lands behind the colon, at position 3.
        type("123");
        QCOMPARE(window_->first.shownText(), QStringLiteral("12:3_'__\"__"));
        QVERIFY(window_->first.checkFails());
    }

    // The caret must stand on the first blank, counted with the separators: 12:3_ gives 4, and a
    // lone 1 gives 1. A failed check returns from this helper only, and the calling test goes on.
    void expectOneFailure(int caret = 4)
    {
        // The whole list is compared, so a second report or a message before the beep fails too.
        // Callers clear the log before they provoke another failure.
        QCOMPARE(log_.events, QStringList({QStringLiteral("beep"), CheckMessage}));
        // The focus and caret noted at the moment of the report must already be right, not just
        // those found afterwards.
        QCOMPARE(log_.focusAtReport, &window_->first);
        QCOMPARE(log_.caretAtReport, caret);
        QCOMPARE(focused(), &window_->first);
        QCOMPARE(window_->first.caretPosition(), caret);
        QCOMPARE(window_->first.selectionLength(), 1);
        QVERIFY(window_->first.isChanged());
    }
};

void MaskEditTest::init()
{
    log_ = Log{};
    window_ = std::make_unique<Window>(log_);
    window_->show();
    window_->activateWindow();
    // The focus widget is not dependable until the window is active, so the wait comes before the
    // first look at it.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(focused(), &window_->first);
}

// Runs after a failed test too, so no window is left over to compete for the focus with the next
// one.
void MaskEditTest::cleanup() { window_.reset(); }

void MaskEditTest::startSelectsEverything()
{
    QCOMPARE(window_->first.selectionStart(), 0);
    // Eight digits and three separators make 11 positions.
    QCOMPARE(window_->first.selectionLength(), 11);
    QCOMPARE(window_->first.text(), Zero);
    QVERIFY(!window_->first.isChanged());
}

void MaskEditTest::typingEightDigitsEntersATimeCode()
{
    type("00013000");
    QCOMPARE(window_->first.shownText(), QStringLiteral("00:01'30\"00"));
    QVERIFY(log_.events.isEmpty());

    // From Home the 1 overwrites position 0 and the caret moves to 1; the colon then changes no
    // digit but takes the caret past the separator at 2, to 3. Delete blanks the digit there and
    // closes no gap, so 10:01 becomes 10:_1.
    pressKey(Qt::Key_Home);
    type("1:");
    QCOMPARE(window_->first.caretPosition(), 3);
    pressKey(Qt::Key_Delete);
    QCOMPARE(window_->first.shownText(), QStringLiteral("10:_1'30\"00"));
    // text() gives a space where shownText() gives an underscore.
    QCOMPARE(window_->first.text(), QStringLiteral("10: 1'30\"00"));
}

void MaskEditTest::refusedKeyBeepsAndChangesNothing()
{
    type("a");
    QTest::keyClick(focused(), Qt::Key_Eacute, Qt::NoModifier);
    QCOMPARE(log_.events, QStringList({QStringLiteral("beep"), QStringLiteral("beep")}));
    QCOMPARE(window_->first.shownText(), Zero);
    // The selection must survive as well: a field that cleared it before looking at the key would
    // have lost its whole text here.
    QCOMPARE(window_->first.selectionLength(), 11);
    QVERIFY(!window_->first.isChanged());
}

void MaskEditTest::leavingIncompleteFieldFails_data()
{
    // Keys and modifiers travel as int and are cast back in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void MaskEditTest::leavingIncompleteFieldFails()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    makeFirstIncomplete();
    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    expectOneFailure();
    QCOMPARE(window_->first.text(), QStringLiteral("12:3 '  \"  "));

    // Each further attempt fails the same way.
    log_ = Log{};
    // Moves the caret off the blank, so the second failure has to put it back at 4 and cannot pass
    // on what the first one left.
    pressKey(Qt::Key_End);
    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    expectOneFailure();
}

// Escape restores the text from when the field was entered, not from the
// return of the focus after the failure.
void MaskEditTest::escapeThenTabMovesOn()
{
    makeFirstIncomplete();
    pressKey(Qt::Key_Tab);
    expectOneFailure();
    log_ = Log{};
    pressKey(Qt::Key_Escape);
    QCOMPARE(window_->first.shownText(), Zero);
    QVERIFY(!window_->first.isChanged());
    // The text is unchanged again, so this Tab finds nothing to refuse, and the log cleared above
    // stays empty.
    pressKey(Qt::Key_Tab);
    QCOMPARE(focused(), &window_->radio);
    QVERIFY(log_.events.isEmpty());
}

// The error box takes the focus for a while; coming back is no new entry.
void MaskEditTest::returnFromAnotherWindowRenewsNothing()
{
    makeFirstIncomplete();
    pressKey(Qt::Key_Tab);
    expectOneFailure();

    QWidget other;
    other.setGeometry(400, 50, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // A window keeps its focus widget while another is active and gives it the focus again on
    // return. That must neither select everything, as an entry by Tab does, nor take the
    // incomplete text as the one Escape restores.
    QCOMPARE(focused(), &window_->first);
    QCOMPARE(window_->first.caretPosition(), 4);
    QCOMPARE(window_->first.selectionLength(), 1);
    QVERIFY(window_->first.isChanged());
    pressKey(Qt::Key_Escape);
    QCOMPARE(window_->first.shownText(), Zero);
}

void MaskEditTest::enterInACompleteFieldIsLeftToTheWindow()
{
    // The first round tries the field as it was entered, the second one changed and complete.
    for (const char* typed : {"", "12345678"}) {
        type(typed);
        // Built by hand because the test needs the accepted flag, which QTest::keyClick() does not
        // give back. Qt offers an ignored key to the parents in turn, so a clear flag afterwards
        // means that none of them took it either.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(&window_->first, &enter);
        QVERIFY2(!enter.isAccepted(), typed);
        QVERIFY(log_.events.isEmpty());
        QCOMPARE(focused(), &window_->first);
    }
    QCOMPARE(window_->first.shownText(), QStringLiteral("12:34'56\"78"));
}

void MaskEditTest::ctrlEnterReachesTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return);
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Enter);
}

void MaskEditTest::ctrlEnterReachesTheWindow()
{
    QFETCH(int, key);
    makeFirstIncomplete();
    QSignalSpy triggered(&window_->calc, &QAction::triggered);
    QString readByCalc;
    // Reads the field while the action fires, which is when a calculation would read it. The
    // incomplete text arrives with its blanks, and no check is made.
    connect(&window_->calc, &QAction::triggered, this, [&] { readByCalc = window_->first.text(); });
    pressKey(Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(readByCalc, QStringLiteral("12:3 '  \"  "));
    QVERIFY(log_.events.isEmpty());
    QCOMPARE(focused(), &window_->first);
}

void MaskEditTest::clickOnAFocusTakerIsEaten_data()
{
    QTest::addColumn<ClickPath>("path");
    // Targets are named, not pointed to: Qt Test fills the table before init() builds the window
    // for a row.
    QTest::addColumn<QString>("target");
    for (const auto& [path, name] : {std::pair{ClickPath::Window, "window"}, std::pair{ClickPath::Widget, "widget"}})
        for (const char* target : {"button", "radio", "second"})
            QTest::addRow("%s via the %s", target, name) << path << QString::fromLatin1(target);
}

void MaskEditTest::clickOnAFocusTakerIsEaten()
{
    QFETCH(ClickPath, path);
    QFETCH(QString, target);
    QWidget* widget = target == QLatin1String("button")  ? static_cast<QWidget*>(&window_->button)
                      : target == QLatin1String("radio") ? static_cast<QWidget*>(&window_->radio)
                                                         : static_cast<QWidget*>(&window_->second);
    QSignalSpy clicked(&window_->button, &QPushButton::clicked);
    makeFirstIncomplete();
    // Watched only from here, after the typing, so that the count covers the click alone.
    QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
    const ReleaseCounter releases(widget);
    click(widget, path);
    // A click sent straight to the widget has moved the focus already; the
    // field takes it back and reports once that is over. A click from the
    // window is checked before the focus moves at all.
    QTRY_COMPARE(log_.events.size(), 2);
    expectOneFailure();
    if (path == ClickPath::Window)
        QCOMPARE(focusMoves.count(), 0);
    // Neither half of the click may act: the button is not clicked, the radio button is not
    // checked, and the release does not even reach the target.
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!window_->radio.isChecked());
    QCOMPARE(releases.count, 0);
    QCOMPARE(window_->first.shownText(), QStringLiteral("12:3_'__\"__"));
}

void MaskEditTest::clickOnALabelChecksNothing()
{
    QFETCH(ClickPath, path);
    makeFirstIncomplete();
    click(&window_->label, path);
    // A report may come from the event loop after the click, so the empty log proves something
    // only after a short wait.
    QTest::qWait(20);
    QVERIFY(log_.events.isEmpty());
    QCOMPARE(focused(), &window_->first);
    QVERIFY(window_->first.isChanged());
}

// The release of a refused click is eaten, but not the next click's, even
// when that release never came (the error box takes it).
void MaskEditTest::clickAfterTheFailureWorks()
{
    QFETCH(ClickPath, path);
    QSignalSpy clicked(&window_->button, &QPushButton::clicked);
    makeFirstIncomplete();
    press(&window_->button, path);
    QTRY_COMPARE(log_.events.size(), 2);
    // The 4 goes into the field only if it has the focus back. The result, 12:34'__"__, is still
    // incomplete, so without Escape the next click would be refused as well.
    type("4");
    pressKey(Qt::Key_Escape);
    click(&window_->radio, path);
    QVERIFY(window_->radio.isChecked());
    click(&window_->button, path);
    // One click in all: the refused press must not have left half a click behind that counts now.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(focused(), &window_->button);
    QCOMPARE(log_.events.size(), 2);
}

// Code and assistive technology move the focus with setFocus: a screen
// reader's focus request comes with OtherFocusReason, a focus moved while a
// dialog is up with ActiveWindowFocusReason. Each is leaving the field.
void MaskEditTest::focusRequestIsRefusedAsTabIs_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::FocusReason>("reason");
    // Two targets by five reasons make ten rows, named like "second, active window".
    for (const char* target : {"second", "button"})
        for (const auto& [reason, name] :
             {std::pair{Qt::OtherFocusReason, "other"}, std::pair{Qt::ActiveWindowFocusReason, "active window"},
              std::pair{Qt::PopupFocusReason, "popup"}, std::pair{Qt::MouseFocusReason, "mouse"},
              std::pair{Qt::TabFocusReason, "tab"}})
            QTest::addRow("%s, %s", target, name) << QString::fromLatin1(target) << reason;
}

void MaskEditTest::focusRequestIsRefusedAsTabIs()
{
    QFETCH(QString, target);
    QFETCH(Qt::FocusReason, reason);
    QWidget* widget = target == QLatin1String("button") ? static_cast<QWidget*>(&window_->button)
                                                        : static_cast<QWidget*>(&window_->second);
    makeFirstIncomplete();
    widget->setFocus(reason);
    // setFocus() moves the focus at once, and the refusal is reported later from the event loop,
    // hence the wait.
    QTRY_COMPARE(log_.events.size(), 2);
    expectOneFailure();
    // Leaves time for a second report, which a field that answered its own return of the focus
    // would make.
    QTest::qWait(20);
    QCOMPARE(log_.events.size(), 2);

    // Escape abandons the change, and then the focus goes where it is sent.
    pressKey(Qt::Key_Escape);
    widget->setFocus(reason);
    QCOMPARE(focused(), widget);
    QTest::qWait(20);
    QCOMPARE(log_.events.size(), 2);
}

// The other field, changed by assistive technology while the user was not
// in it, must not refuse the focus in turn: the two would take it from each
// other for ever.
void MaskEditTest::focusRequestMeetsAnotherField()
{
    type("1");
    // The second field does not have the focus, so this edit is turned down with a beep and its
    // text stays. It then has no change of its own to defend when the focus reaches it.
    QAccessible::queryAccessibleInterface(&window_->second)->editableTextInterface()->deleteText(0, 2);
    QCOMPARE(window_->second.shownText(), Zero);
    QCOMPARE(log_.events, QStringList({QStringLiteral("beep")}));
    log_ = Log{};

    window_->second.setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(log_.events.size(), 2);
    // Only the 1 was typed, so the first blank is at position 1.
    expectOneFailure(1);
    QVERIFY(!window_->second.isChanged());
}

// The error box has the focus, and meanwhile a screen reader asks for
// another control: when the box goes, the focus comes back to that control,
// and the field takes it back from there.
void MaskEditTest::focusMovedWhileTheErrorBoxIsUp()
{
    makeFirstIncomplete();
    pressKey(Qt::Key_Tab);
    expectOneFailure();
    log_ = Log{};

    QWidget box;
    box.setGeometry(400, 50, 100, 100);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // The window is inactive, so this only changes which widget gets the focus when the window
    // becomes active again. The field can object no earlier than that.
    window_->second.setFocus(Qt::OtherFocusReason);
    box.close();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_COMPARE(log_.events.size(), 2);
    expectOneFailure();

    // Typing goes on in the field, Escape still gives back its text from
    // when it was entered, and then the focus may go.
    type("4");
    QCOMPARE(window_->first.shownText(), QStringLiteral("12:34'__\"__"));
    QVERIFY(!window_->second.isChanged());
    pressKey(Qt::Key_Escape);
    QCOMPARE(window_->first.shownText(), Zero);
    window_->second.setFocus(Qt::OtherFocusReason);
    QCOMPARE(focused(), &window_->second);
    // Still the two events of the one refusal: typing, Escape and the final move added none.
    QCOMPARE(log_.events.size(), 2);
}

void MaskEditTest::focusByTabSelectsAllByClickDoesNot()
{
    // The first Tab reaches the radio button, the second the other field.
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    QCOMPARE(focused(), &window_->second);
    QCOMPARE(window_->second.selectionLength(), 11);

    click(&window_->first, ClickPath::Window);
    QCOMPARE(focused(), &window_->first);
    QCOMPARE(window_->first.selectionLength(), 1);
    QVERIFY(window_->first.caretPosition() > 0 && window_->first.caretPosition() < 11);

    // Typing there overwrites one position only.
    type("9");
    // Where a click in the middle puts the caret depends on the font, so the test counts digits
    // instead of comparing the text: one 9 and seven zeros left of eight.
    QVERIFY(window_->first.shownText().contains(QLatin1Char('9')));
    QCOMPARE(window_->first.shownText().count(QLatin1Char('0')), 7);
}

void MaskEditTest::paste_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("shiftInsert");
    QTest::addColumn<QString>("shown");
    const QString pasted = QStringLiteral("01:02'03\"04");
    QTest::newRow("colons") << QStringLiteral("01:02:03:04") << false << pasted;
    QTest::newRow("bare, Shift+Insert") << QStringLiteral("01020304") << true << pasted;
    QTest::newRow("dots and blanks") << QStringLiteral("  01.02.03.04\n") << false << pasted;
    QTest::newRow("words") << QStringLiteral("one two") << false << Zero;
    QTest::newRow("empty") << QString() << true << Zero;
    // The last character is an Arabic-Indic digit, which QChar::isDigit() accepts, so the field
    // has to test for 0 to 9 itself.
    QTest::newRow("non-ASCII") << QStringLiteral("01:02:03:0٤") << false << Zero;
    // Too many digits are refused as a whole, not cut down to the first eight.
    QTest::newRow("long") << QString(5000, QLatin1Char('7')) << false << Zero;
    // The length is given because the string starts with a null character, which would otherwise
    // end it.
    QTest::newRow("control characters") << QString::fromUtf16(u"\u0000\u0001\uFFFF", 3) << false << Zero;
}

void MaskEditTest::paste()
{
    QFETCH(QString, clip);
    QFETCH(bool, shiftInsert);
    QFETCH(QString, shown);
    QGuiApplication::clipboard()->setText(clip);
    if (shiftInsert)
        pressKey(Qt::Key_Insert, Qt::ShiftModifier);
    else
        pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window_->first.shownText(), shown);
    // Whether a clip is taken is told from the expected text, so a row with a valid clip must not
    // paste the same text as Zero.
    const bool taken = shown != Zero;
    QCOMPARE(window_->first.isChanged(), taken);
    QCOMPARE(log_.events, taken ? QStringList() : QStringList({QStringLiteral("beep")}));
}

void MaskEditTest::copyAndCut()
{
    type("12345678");
    pressKey(Qt::Key_A, Qt::ControlModifier);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12:34'56\"78"));

    // Home and Right put the caret on the 2, at position 1. Shift+Right extends the selection over
    // the colon to the 3, so the cut copies 2:3 but blanks only the two digits: the separator
    // stays, and so does the 4 behind them.
    pressKey(Qt::Key_Home);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right, Qt::ShiftModifier);
    pressKey(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2:3"));
    QCOMPARE(window_->first.shownText(), QStringLiteral("1_:_4'56\"78"));
    QVERIFY(log_.events.isEmpty());
}

// The string's indexes are the positions: a character past U+FFFF (a
// surrogate pair) takes two, a lone surrogate one.
void MaskEditTest::setTextCountsPositionsAsTheStringDoes()
{
    window_->first.setText(QString::fromUtf16(u"\U0001D7D8:3\xD800'56\"78"));
    QCOMPARE(window_->first.shownText(), QStringLiteral("__:3_'56\"78"));
    QVERIFY(!window_->first.isChanged());
}

QTEST_MAIN(MaskEditTest)
#include "MaskEditTest.moc"
