// The real window, on the offscreen platform, with recording stand-ins for
// the message dialog and the error box.

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <iterator>
#include <memory>
#include <random>

#include "AccessibleInterfaces.h"
#include "Application.h"
#include "BevelLine.h"
#include "ClickableLabel.h"
#include "GroupBox.h"
#include "RadioGroup.h"
#include "ErrorBox.h"
#include "ExpectedTexts.h"
#include "MaskEdit.h"
#include "Hints.h"
#include "ModalWatchdog.h"
#include "OffCentre.h"
#include "FrameUnt.h"
#include "WindowFixture.h"
#include "PlainMessageDialog.h"
#include "Errors.h"
#include "UrlOpener.h"
#include "main.h"

using namespace tempirel::base;
using namespace tempirel::core;
using namespace tempirel::field;
using namespace tempirel::toolkit;
using namespace tempirel::window;

namespace {

// Receives the addresses that the desktop would open.
class UrlRecorder : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices finds this slot by its name "open" at run time, so it has to stay a slot
    // that takes one QUrl. The address is kept as plain text, in the order of the calls, so that a
    // test can compare the whole list.
    void open(const QUrl& url) { opened << url.toString(); }

public:
    QStringList opened;
};

// What the window is given to calculate.
struct Operands {
    QString rate;
    QString first;
    int operation; // the item of RGOp: +, -, x, /
    QString second;
};

// Spreads the four operands over four table columns, which lets a row be written as one value.
// QtTest matches data to columns by position and type, so a table using this must declare rate,
// first, operation and second next to each other, in this order, with operation as an int.
QTestData& operator<<(QTestData& row, const Operands& given)
{
    return row << given.rate << given.first << given.operation << given.second;
}

// Types into a time code field as the user does, after tabbing into it.
void typeIntoFirstField(MaskEdit* field, const char* digits)
{
    // The digits replace the field's selected text, not just the characters at the caret: typing
    // "123" over 00:00'00"00 leaves 12:3_'__"__, with the later positions blank. The tests of
    // incomplete fields rely on this.
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, digits);
}

} // namespace

// Drives the real window with simulated keys and clicks, then reads the outcome from the widgets,
// from errors_ for the error box and from messages_ for the message dialog. A slot ending in _data
// fills the table for the slot of the same name, which then runs once per row. The tests expect
// the start state without restoring it: counts at 0, rate 30, no reports, focus in EditTempoI. One
// test even closes the window, so no test may depend on what another left behind.
class MainWindowTest : public WindowPerTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void components_data();
    void components();
    void startState();
    void keysForMouseOnlyControls();
    void ctrlQOrWCloses_data();
    void ctrlQOrWCloses();
    void hints_data();
    void hints();
    void statusBarKeepsItsTextUntilAHint();
    void tabOrder();
    void keyboard_data();
    void keyboard();
    void editFpsTakesTwoCharacters();
    void calculate_data();
    void calculate();
    void resultShownWhole_data();
    void resultShownWhole();
    void boxesIgnoreModifiedEnter_data();
    void boxesIgnoreModifiedEnter();
    void aboutText();
    void webSite();
    void timeCodeFieldRefusesToBeLeftIncomplete();
    void refusedClickDoesNothingElse_data();
    void refusedClickDoesNothingElse();
    void ctrlEnterCalculatesIncompleteFieldAsShown();
    void enterInACompleteFieldDoesNothing();
    void randomKeysAndClicksLeaveTheWindowWorking();

private:
    // Recognises a calculation by its effect. With 00:01'00"00 in the first field and the rate at
    // 30, TotalFr1 goes from "0" to 60 x 30 = 1800. The caller has to put that time code in first.
    // It answers 1 however often the calculation ran.
    int calculations() const { return child<QLabel>("TotalFr1")->text() == "1800" ? 1 : 0; }
};

// QtTest calls this slot once before the other test functions, so the interfaces are in place when
// calculate asks for the announcer's accessible name.
void MainWindowTest::initTestCase() { installAccessibleInterfaces(); }

// Each row's tag is also the object name by which components looks the widget up, so renaming a
// widget means renaming its row.
void MainWindowTest::components_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    // A hint holds a short text for the tooltip and a long one for the status bar, split by a bar:
    // "Frames" is the tooltip here and "Total de frames" the status text.
    const QString frames = QStringLiteral("Frames|Total de frames");
    // Ends with the bar on purpose: Image1 and Image2 share this tooltip, and each row appends its
    // own status bar text.
    const QString visit = QStringLiteral("Clique para visitar o site|");
    const QString zero = QStringLiteral("00:00'00\"00");
    // Members left out of a row take the defaults given here. Designated initializers must follow
    // the order of declaration, so a new member belongs where the rows can name it in sequence.
    struct Row {
        const char* name;
        const char* className;
        const char* parent = "TPrinc"; // the window's name
        QRect geometry;
        QString text = {};
        QString hint = {};
    };
    // These are the 26 components that startState counts. Positions are relative to the parent:
    // EditFPS at (61, 18) lies in GroupFPS at (7, 15), itself in GroupBox1 at (274, 2), which puts
    // it at (342, 35) in the window.
    const Row rows[] = {
        {.name = "TotalFr1", .className = "QLabel", .geometry = {198, 46, 6, 13}, .text = "0", .hint = frames},
        {.name = "Bevel1", .className = "BevelLine", .geometry = {66, 124, 88, 7}},
        {.name = "Label4", .className = "QLabel", .geometry = {191, 27, 34, 13}, .text = "Frames"},
        {.name = "TotalFr2", .className = "QLabel", .geometry = {198, 105, 6, 13}, .text = "0", .hint = frames},
        {.name = "TotalFr3", .className = "QLabel", .geometry = {198, 139, 6, 13}, .text = "0", .hint = frames},
        {.name = "Label7", .className = "QLabel", .geometry = {189, 45, 6, 13}, .text = "=", .hint = frames},
        {.name = "Label8", .className = "QLabel", .geometry = {189, 104, 6, 13}, .text = "=", .hint = frames},
        {.name = "Label9", .className = "QLabel", .geometry = {189, 138, 6, 13}, .text = "=", .hint = frames},
        {.name = "Label5", .className = "QLabel", .geometry = {2, 0, 136, 24}, .text = "Tempirel 2.0"},
        {.name = "Image1", .className = "ClickableLabel", .geometry = {0, 176, 468, 60}, .hint = visit + Lantorra},
        {.name = "StatusBar1", .className = "QStatusBar", .geometry = {0, 234, 469, 19}, .text = Lantorra},
        {.name = "EditResultado",
         .className = "LineEdit",
         .geometry = {69, 136, 91, 21},
         .text = zero,
         .hint = "Você pode copiar e colar o resultado da operação diretamente no Lantorra"},
        {.name = "RGOp",
         .className = "RadioGroup",
         .geometry = {50, 61, 122, 33},
         .hint = "Operação|Escolha uma das operações"},
        {.name = "ButCalc",
         .className = "QPushButton",
         .geometry = {33, 137, 32, 20},
         .text = "=",
         .hint = "Calcular|Calcular o resultado"},
        {.name = "GroupBox1", .className = "GroupBox", .geometry = {274, 2, 191, 166}, .text = "Outros"},
        {.name = "GroupFPS",
         .className = "GroupBox",
         .parent = "GroupBox1",
         .geometry = {7, 15, 92, 44},
         .text = "Configurações"},
        {.name = "Label1",
         .className = "QLabel",
         .parent = "GroupFPS",
         .geometry = {8, 21, 47, 13},
         .text = "Frames/s:"},
        {.name = "EditFPS",
         .className = "LineEdit",
         .parent = "GroupFPS",
         .geometry = {61, 18, 21, 21},
         .text = "30",
         .hint = "FPS|Número de frames por segundo (FPS)"},
        {.name = "GroupBox2",
         .className = "GroupBox",
         .parent = "GroupBox1",
         .geometry = {7, 61, 178, 101},
         .text = "Sobre"},
        {.name = "Label2",
         .className = "QLabel",
         .parent = "GroupBox2",
         .geometry = {8, 15, 135, 13},
         .text = "Calculadora de Frames"},
        {.name = "Label3",
         .className = "ClickableLabel",
         .parent = "GroupBox2",
         .geometry = {12, 83, 89, 13},
         .text = Host,
         .hint = "|Feita pela Selvaro Informática (by Juvi)"},
        {.name = "SpeedButton1", .className = "QToolButton", .parent = "GroupBox2", .geometry = {128, 48, 33, 33}},
        {.name = "Panel1", .className = "QLabel", .parent = "GroupBox2", .geometry = {9, 31, 95, 51}, .text = "Panel1"},
        {.name = "Image2",
         .className = "ClickableLabel",
         .parent = "Panel1",
         .geometry = {2, 2, 91, 47},
         .hint = visit + "Feita pela Selvaro (by Juvi)"},
        {.name = "EditTempoI", .className = "MaskEdit", .geometry = {70, 39, 76, 21}, .text = zero},
        {.name = "EditTempoF", .className = "MaskEdit", .geometry = {70, 100, 76, 21}, .text = zero},
    };
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.className << row.parent << row.geometry << row.text << row.hint;
}

void MainWindowTest::components()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, hint);

    const QWidget* widget = child(QTest::currentDataTag());
    // Our controls are named without their namespace.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()).section(QStringLiteral("::"), -1), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // Labels take the size of their text in the font at hand; pictures the
    // size of their picture; everything else keeps the stored geometry.
    if (qobject_cast<const QLabel*>(widget) && widget->objectName() != "Panel1") {
        // The position is checked exactly, because only the size of a label follows the font.
        // Comparing with sizeHint shows that the label was really fitted to its content.
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
        // The stored width is only a guide, since the installed font differs between machines. The
        // allowance is a quarter of the width plus 20 pixels: for the 136 of Label5 that is 34 +
        // 20 = 54, and for the 6 of a lone digit it is 1 + 20 = 21.
        QVERIFY2(qAbs(widget->width() - geometry.width()) <= geometry.width() / 4 + 20,
                 qPrintable(QString("width %1").arg(widget->width())));
        QVERIFY(qAbs(widget->height() - geometry.height()) <= 1);
    } else {
        // Panel1 is checked here although it is a QLabel: it is the frame around Image2 and keeps
        // its 95 by 51 whatever its text would need.
        QCOMPARE(widget->geometry(), geometry);
    }
    // Each kind of widget keeps its visible text in a different place. The last branch asks for a
    // "text" property by name; a widget without one yields an invalid QVariant, which converts to
    // an empty string and so matches a row that gives no text.
    QString shown;
    if (const auto* statusBar = qobject_cast<const QStatusBar*>(widget))
        shown = statusBar->currentMessage();
    else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        shown = group->title();
    else if (const auto* timeCode = qobject_cast<const MaskEdit*>(widget))
        shown = timeCode->shownText();
    else
        shown = widget->property("text").toString();
    QCOMPARE(shown, text);
    // Compares the stored hint unsplit, bar included. How it divides into tooltip and status text
    // is left to the hints test.
    QCOMPARE(widget->property(tempirel::toolkit::HintProperty).toString(), hint);
}

void MainWindowTest::startState()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tempirel 2.0"));
    // Task bars name the program by the application's title, without the
    // version.
    QCOMPARE(window_->windowIconText(), application_->title());
    // The status bar ends at 234 + 19 = 253, the full height. Equal minimum and maximum sizes mean
    // the user cannot resize the window. The random run picks its click positions from the same
    // 469 by 253, so a change of size has to be made there too.
    QCOMPARE(window_->size(), QSize(469, 253));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    // Centred; without a window manager the window has no frame.
    QCOMPARE(offCentre(*window_), QString());
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The 26 visual components, RGOp's four items, the result's announcer and
    // the Drop-frame box and the tape's button aside.
    QCOMPARE(window_->findChildren<QWidget*>().size() - 7, 26);
    QVERIFY(!child<QCheckBox>("CheckDropFrame")->isChecked());
    QVERIFY(window_->findChild<QAction*>("ActCalc"));
    QVERIFY(window_->findChild<QObject*>("ActionList1"));
    QCOMPARE(child<RadioGroup>("RGOp")->itemIndex(), 0);
    QCOMPARE(child<RadioGroup>("RGOp")->items(), QStringList({"+", "-", "x", "/"}));
    // Other tests start from this: tabOrder sends its first Tab from EditTempoI, and
    // ctrlQOrWCloses sends its key to whatever has the focus.
    QCOMPARE(QApplication::focusWidget(), child("EditTempoI"));
    QCOMPARE(child<QLabel>("Image1")->pixmap().size(), QSize(468, 60));
    QCOMPARE(child<QLabel>("Image2")->pixmap().size(), QSize(91, 47));
    QVERIFY(!child<QToolButton>("SpeedButton1")->icon().isNull());
    QVERIFY(child<QLineEdit>("EditResultado")->isReadOnly());
    QCOMPARE(child<QLineEdit>("EditFPS")->maxLength(), 2);
}

void MainWindowTest::hints_data()
{
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("status");
    const QString frames = "Frames", total = "Total de frames";
    QTest::newRow("TotalFr1") << frames << total;
    QTest::newRow("TotalFr3") << frames << total;
    QTest::newRow("Label8") << frames << total;
    QTest::newRow("RGOp") << "Operação"
                          << "Escolha uma das operações";
    QTest::newRow("ButCalc") << "Calcular"
                             << "Calcular o resultado";
    const QString result = "Você pode copiar e colar o resultado da operação diretamente no Lantorra";
    // A hint without a bar serves as both texts, so the whole sentence is expected twice.
    QTest::newRow("EditResultado") << result << result;
    QTest::newRow("EditFPS") << "FPS"
                             << "Número de frames por segundo (FPS)";
    // This hint begins with the bar, which leaves the tooltip empty while the status bar still
    // gets its text.
    QTest::newRow("Label3") << ""
                            << "Feita pela Selvaro Informática (by Juvi)";
    QTest::newRow("Image2") << "Clique para visitar o site"
                            << "Feita pela Selvaro (by Juvi)";
    QTest::newRow("Image1") << "Clique para visitar o site" << Lantorra;
    // Controls without a hint must give two empty texts. StatusBar1 is among them: its own message
    // is not a hint.
    for (const char* none : {"SpeedButton1", "EditTempoI", "GroupBox1", "Label4", "Panel1", "StatusBar1"})
        QTest::newRow(none) << ""
                            << "";
}

void MainWindowTest::hints()
{
    QFETCH(QString, tooltip);
    QFETCH(QString, status);
    // The tag is the object name here as well, which keeps the table to the two expected texts.
    const QWidget* control = child(QTest::currentDataTag());
    QCOMPARE(shortHint(hintOf(control)), tooltip);
    QCOMPARE(longHint(hintOf(control)), status);
    // The items of the operation group show the group's hint.
    QCOMPARE(hintOf(child<RadioGroup>("RGOp")->button(2)), QStringLiteral("Operação|Escolha uma das operações"));
}

void MainWindowTest::statusBarKeepsItsTextUntilAHint()
{
    auto* status = child<QStatusBar>("StatusBar1");
    // The point (5, 5) lies on GroupBox1 itself, since its first inner group starts at (7, 15).
    // The pointer therefore rests on something that has no hint.
    QTest::mouseMove(child("GroupBox1"), QPoint(5, 5));
    // The next check expects nothing to change, so it needs a fixed wait: a retrying comparison
    // would pass at once, before an unwanted change had time to arrive.
    QTest::qWait(50);
    QCOMPARE(status->currentMessage(), Lantorra);
    QTest::mouseMove(child("ButCalc"));
    QTRY_COMPARE(status->currentMessage(), QStringLiteral("Calcular o resultado"));
    QTest::mouseMove(child("GroupBox1"), QPoint(5, 5));
    // Once a hint has been shown, moving to a control without one empties the bar; the text it
    // started with does not come back. The comparison retries because the change may arrive
    // through the event loop.
    QTRY_COMPARE(status->currentMessage(), QString());
}

void MainWindowTest::tabOrder()
{
    // Reports the focused widget by object name. A focused radio item is replaced by its parent,
    // so the test does not depend on which item of the group holds the focus.
    const auto focusName = [] {
        QWidget* focus = QApplication::focusWidget();
        // An item of the operation group stands for the group.
        if (qobject_cast<QRadioButton*>(focus))
            focus = focus->parentWidget();
        return focus ? focus->objectName() : QString();
    };
    // Five steps lead from EditTempoI round to EditTempoI again. EditFPS is absent because it
    // takes focus by click only, and the four radio items count as one stop.
    const QStringList forward{"RGOp", "EditTempoF", "ButCalc", "EditResultado", "EditTempoI"};
    for (const QString& expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), expected);
    }
    // Goes on from where the first loop ended, in EditTempoI, so the two loops cannot be swapped
    // or run alone without changing the lists. Shift+Tab reaches Qt as Key_Backtab with Shift
    // held, hence the key used below.
    const QStringList backward{"EditResultado", "ButCalc", "EditTempoF", "RGOp", "EditTempoI"};
    for (const QString& expected : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), expected);
    }
}

void MainWindowTest::keyboard_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("calculates");
    struct Row {
        const char* tag;
        const char* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = {};
        bool calculates;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The rows pin down one rule. Ctrl with Return or Enter calculates from any of the four
    // controls tried, and adding Shift or Alt to it cancels that. Plain Return, Enter or Space
    // calculates only on the = button. The keypad flag makes no difference: the keypad's Enter
    // carries it and still counts.
    const Row rows[] = {
        {.tag = "Ctrl+Return in a time code",
         .focus = "EditTempoI",
         .key = Qt::Key_Return,
         .modifiers = ctrl,
         .calculates = true},
        {.tag = "Ctrl+keypad Enter",
         .focus = "EditTempoI",
         .key = Qt::Key_Enter,
         .modifiers = ctrl | Qt::KeypadModifier,
         .calculates = true},
        {.tag = "Ctrl+Return in the frame rate",
         .focus = "EditFPS",
         .key = Qt::Key_Return,
         .modifiers = ctrl,
         .calculates = true},
        {.tag = "Ctrl+Return on the result",
         .focus = "EditResultado",
         .key = Qt::Key_Return,
         .modifiers = ctrl,
         .calculates = true},
        {.tag = "Ctrl+Shift+Return",
         .focus = "EditTempoI",
         .key = Qt::Key_Return,
         .modifiers = ctrl | Qt::ShiftModifier,
         .calculates = false},
        {.tag = "Ctrl+Alt+Return",
         .focus = "EditTempoI",
         .key = Qt::Key_Return,
         .modifiers = ctrl | Qt::AltModifier,
         .calculates = false},
        {.tag = "Return in a time code", .focus = "EditTempoI", .key = Qt::Key_Return, .calculates = false},
        {.tag = "Return on the result", .focus = "EditResultado", .key = Qt::Key_Return, .calculates = false},
        {.tag = "Return on =", .focus = "ButCalc", .key = Qt::Key_Return, .calculates = true},
        {.tag = "keypad Enter on =",
         .focus = "ButCalc",
         .key = Qt::Key_Enter,
         .modifiers = Qt::KeypadModifier,
         .calculates = true},
        {.tag = "Space on =", .focus = "ButCalc", .key = Qt::Key_Space, .calculates = true},
        {.tag = "Ctrl+Return on =", .focus = "ButCalc", .key = Qt::Key_Return, .modifiers = ctrl, .calculates = true},
        // A push button would take these as a plain Enter.
        {.tag = "Shift+Return on =",
         .focus = "ButCalc",
         .key = Qt::Key_Return,
         .modifiers = Qt::ShiftModifier,
         .calculates = false},
        {.tag = "Alt+Return on =",
         .focus = "ButCalc",
         .key = Qt::Key_Return,
         .modifiers = Qt::AltModifier,
         .calculates = false},
        {.tag = "Shift+keypad Enter on =",
         .focus = "ButCalc",
         .key = Qt::Key_Enter,
         .modifiers = Qt::ShiftModifier | Qt::KeypadModifier,
         .calculates = false},
        {.tag = "Ctrl+Shift+Return on =",
         .focus = "ButCalc",
         .key = Qt::Key_Return,
         .modifiers = ctrl | Qt::ShiftModifier,
         .calculates = false},
        {.tag = "Ctrl+Alt+Return on =",
         .focus = "ButCalc",
         .key = Qt::Key_Return,
         .modifiers = ctrl | Qt::AltModifier,
         .calculates = false},
        {.tag = "Alt+letter",
         .focus = "EditTempoI",
         .key = Qt::Key_C,
         .modifiers = Qt::AltModifier,
         .calculates = false},
    };
    // Key and modifiers travel as plain ints to match the declared columns; keyboard turns them
    // back into their Qt types.
    for (const Row& row : rows)
        QTest::newRow(row.tag) << row.focus << int(row.key) << int(row.modifiers) << row.calculates;
}

void MainWindowTest::keyboard()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, calculates);

    // One minute at the starting rate of 30 is the 1800 frames that calculations looks for.
    // Without it a calculation would leave TotalFr1 at "0" and go unnoticed.
    child<MaskEdit>("EditTempoI")->setText(QStringLiteral("00:01'00\"00"));
    QWidget* target = child(focus);
    // Focus given by the program also reaches EditFPS, which Tab would pass by.
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(calculations(), calculates ? 1 : 0);
    // A key that does nothing must also do it quietly, so the error box is checked for the rows
    // that calculate and for those that do not.
    QVERIFY(errors_.shown.isEmpty());
}

void MainWindowTest::editFpsTakesTwoCharacters()
{
    auto* fps = child<QLineEdit>("EditFPS");
    // Click-only focus is what keeps this field out of the sequence in tabOrder.
    QCOMPARE(fps->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(fps, Qt::LeftButton);
    // The field is already full with "30", so without the selection none of the typed characters
    // would be accepted. Over the selection the first two of "2500" go in and the last two are
    // dropped.
    fps->selectAll();
    QTest::keyClicks(fps, "2500");
    QCOMPARE(fps->text(), QStringLiteral("25"));
}

void MainWindowTest::calculate_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("outputs");  // TotalFr1, TotalFr2, EditResultado, TotalFr3
    QTest::addColumn<QStringList>("reported"); // what the error box and the message dialog showed
    QTest::addColumn<QString>("announced");    // told to a screen reader; a failure has its error box

    // The arithmetic is the core's: these rows show the controls read, the
    // operation taken from the radio group, the four outputs written, an
    // error reaching the error box with the outputs of the steps before it,
    // and a piece's message reaching the message dialog.
    struct Row {
        const char* tag;
        Operands given;
        QStringList outputs;
        // An error box entry is written as title, bar and text, as in "Tempirel|Division by
        // zero.", while an entry of the message dialog is the bare text. That tells the two apart
        // in this joined list.
        QStringList reported = {};
        // Stays empty in the rows that end in an error box; calculate then expects the announcer
        // to be hidden.
        QString announced = {};
    };
    const QString zero = "00:00'00\"00";
    // For "/", 1800 frames divided by 7 give 257, the remainder dropped, and 257 = 8 x 30 + 17 is
    // 00:00'08"17. Division by 0 fails after both counts are written, so 1800 stays while the
    // result keeps its zeros. The rate "ab" fails before the first count. A blank inside a piece
    // stops nothing: "5 " is reported, counts as 0, and the sum goes on with 900.
    const Row rows[] = {
        {.tag = "+",
         .given = {.rate = "30", .first = "00:01'00\"00", .operation = 0, .second = "00:00'30\"00"},
         .outputs = {"1800", "900", "00:01'30\"00", "2700"},
         .announced = "Resultado: 1 minuto e 30 segundos, 2700 frames"},
        {.tag = "-",
         .given = {.rate = "30", .first = "00:00'01\"15", .operation = 1, .second = "00:00'03\"00"},
         .outputs = {"45", "90", "-00:00'01\"15", "-45"},
         .announced = "Resultado: menos 1 segundo e 15 frames, menos 45 frames"},
        {.tag = "/",
         .given = {.rate = "30", .first = "00:01'00\"00", .operation = 3, .second = "00:00'00\"07"},
         .outputs = {"1800", "7", "00:00'08\"17", "257"},
         .announced = "Resultado: 8 segundos e 17 frames, 257 frames"},
        {.tag = "/ by 0",
         .given = {.rate = "30", .first = "00:01'00\"00", .operation = 3, .second = zero},
         .outputs = {"1800", "0", zero, "0"},
         .reported = {"Tempirel|Division by zero."}},
        {.tag = "rate ab",
         .given = {.rate = "ab", .first = "00:01'00\"00", .operation = 0, .second = zero},
         .outputs = {"0", "0", zero, "0"},
         .reported = {"Tempirel|'ab' is not a valid integer value."}},
        {.tag = "blank piece",
         .given = {.rate = "30", .first = "00:5 '00\"00", .operation = 0, .second = "00:00'30\"00"},
         .outputs = {"0", "900", "00:00'30\"00", "900"},
         .reported = {QString::fromStdString(notANumberMessage("5 "))},
         .announced = "Resultado: 30 segundos, 900 frames"},
    };
    // The stream operator for Operands fills four columns here, so the row holds seven values in
    // all.
    for (const Row& row : rows)
        QTest::newRow(row.tag) << row.given << row.outputs << row.reported << row.announced;
}

void MainWindowTest::calculate()
{
    QFETCH(QString, rate);
    QFETCH(QString, first);
    QFETCH(int, operation);
    QFETCH(QString, second);
    QFETCH(QStringList, outputs);
    QFETCH(QStringList, reported);
    QFETCH(QString, announced);

    setInputs(rate, first, operation, second);
    QTest::mouseClick(child("ButCalc"), Qt::LeftButton);

    // The fetched variable hides the fixture's method of the same name, hence this->.
    QCOMPARE(this->outputs(), outputs);
    // Error box entries come first and messages after them, whichever was shown earlier. A row
    // that expected both would have to list them that way round.
    QCOMPARE(errors_.shown + texts(messages_), reported);
    // Shown anew with its text, which a screen reader speaks.
    auto* announcer = child("ResultAnnouncer");
    QCOMPARE(announcer->isVisible(), !announced.isEmpty());
    // The name is read through QAccessible, the way a screen reader gets it, so the test covers
    // what is spoken and not just the widget's own text.
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name), announced);
    // A count label widens to fit its number.
    QVERIFY(child<QLabel>("TotalFr1")->width() >= child<QLabel>("TotalFr1")->sizeHint().width());
}

void MainWindowTest::resultShownWhole_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");
    struct Row {
        const char* tag;
        Operands given;
        QString result;
    };
    // At rate 30, 99:59'59"29 is one frame short of 100 hours, so twice that is two frames short
    // of 200. At rate 99, 59"99 fills the last second and gives exactly 100 hours. At rate 1 the
    // frames count as seconds: 360098 x 158 = 56895484, which is 15804 hours, 18 minutes and 4
    // seconds. The last row multiplies 360098 by 3698 and gives 1331642404, still within a signed
    // 32-bit number.
    const Row rows[] = {
        {.tag = "past 99 hours",
         .given = {.rate = "30", .first = "99:59'59\"29", .operation = 0, .second = "99:59'59\"29"},
         .result = "199:59'59\"28"},
        {.tag = "negative",
         .given = {.rate = "30", .first = "00:00'00\"00", .operation = 1, .second = "99:59'59\"29"},
         .result = "-99:59'59\"29"},
        {.tag = "minus 100 hours",
         .given = {.rate = "99", .first = "00:00'00\"00", .operation = 1, .second = "99:59'59\"99"},
         .result = "-100:00'00\"00"},
        {.tag = "14 characters",
         .given = {.rate = "1", .first = "99:59'59\"99", .operation = 2, .second = "00:00'59\"99"},
         .result = "15804:18'04\"00"},
        {.tag = "15 characters",
         .given = {.rate = "1", .first = "99:59'59\"99", .operation = 2, .second = "00:59'59\"99"},
         .result = "369900:40'04\"00"},
    };
    for (const Row& row : rows)
        QTest::newRow(row.tag) << row.given << row.result;
}

void MainWindowTest::resultShownWhole()
{
    QFETCH(QString, rate);
    QFETCH(QString, first);
    QFETCH(int, operation);
    QFETCH(QString, second);
    QFETCH(QString, result);

    auto* edit = child<QLineEdit>("EditResultado");
    // Setting a text leaves the caret behind it, here at 1. The later check for position 0
    // therefore shows that the calculation moved it back to the start.
    edit->setText("x"); // any earlier text
    setInputs(rate, first, operation, second);
    // Runs the action's handler directly, since the ways to trigger it by key or mouse are covered
    // by other tests.
    window_->ActCalcExecute();
    QCOMPARE(edit->text(), result);
    QCOMPARE(edit->cursorPosition(), 0);

    // Whole: the edit draws the text unscrolled even with the caret at its
    // end, which it would scroll into view if the text ran past the room.
    const QImage fromStart = edit->grab().toImage();
    edit->end(false);
    QCOMPARE(edit->grab().toImage(), fromStart);
    edit->home(false);
    // Results of up to 13 characters (to -100 hours) keep the laid-out height
    // where the narrow face is installed; longer ones are drawn smaller.
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans Narrow")) && result.size() <= 13)
        QCOMPARE(edit->font().pixelSize(), 15);
    // This limit holds with whatever font is installed: the text may shrink to fit but never grows
    // past the laid-out 15 pixels.
    QVERIFY(edit->font().pixelSize() <= 15);

    // Read-only, but selectable and copyable.
    QVERIFY(edit->isReadOnly());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), edit->text());
}

void MainWindowTest::boxesIgnoreModifiedEnter_data()
{
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");
    for (const bool errorBox : {false, true}) {
        const QByteArray kind = errorBox ? "error box, " : "message dialog, ";
        // The 0 means no modifier and is an int to suit the column. Plain Return is the one key
        // that closes a box; each of the three modified forms has to leave it open.
        QTest::newRow(kind + "Return") << errorBox << 0 << true;
        QTest::newRow(kind + "Ctrl+Return") << errorBox << int(Qt::ControlModifier) << false;
        QTest::newRow(kind + "Shift+Return") << errorBox << int(Qt::ShiftModifier) << false;
        QTest::newRow(kind + "Ctrl+Alt+Return") << errorBox << int(Qt::ControlModifier | Qt::AltModifier) << false;
    }
}

void MainWindowTest::boxesIgnoreModifiedEnter()
{
    QFETCH(bool, errorBox);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);
    const PlainMessageDialog dialog(QStringLiteral("Tempirel"));
    // Either kind of box ends up in the same owning pointer, so it is destroyed on every way out
    // of the test. The explicit unique_ptr gives both arms of the conditional one type.
    const std::unique_ptr<QDialog> box =
        errorBox ? std::unique_ptr<QDialog>(ModalErrorBox::build("Tempirel", "Division by zero."))
                 : dialog.build(QStringLiteral("texto"));
    // The box is opened on purpose here, so the watchdog is told to allow it until it has been
    // closed again.
    watchdog_.allow(true);
    // Shown with show and not exec, which would block in its own event loop and never reach the
    // key press.
    box->show();
    // The application's focus widget belongs to the active window, so the box has to be active
    // before its button can be asked for and sent the key.
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(!box->isVisible(), closes);
    // Needed for the rows in which the key was ignored and the box is still open.
    box->close();
    watchdog_.allow(false);
    QCOMPARE(calculations(), 0);
}

void MainWindowTest::aboutText()
{
    // A time code other than zero makes a side effect visible: a calculation would put (3723 x 30)
    // + 4 = 111694 into TotalFr1, and a reset would change the field.
    child<MaskEdit>("EditTempoI")->setText("01:02'03\"04");
    QTest::mouseClick(child("SpeedButton1"), Qt::LeftButton);
    const QStringList shown = texts(messages_);
    QCOMPARE(shown.size(), 1);
    // Word for word: the two blanks in "fitas  claqueres", the blank ending
    // the first paragraph, the empty line between the paragraphs, and nothing
    // after the host.
    QCOMPARE(shown.first(),
             "O Tempirel é uma calculadora de tempo, que inclui horas, minutos, segundos e frames para uso em "
             "vídeo ou áudio. É um freeware e também um componente do software Lantorra (software de decupagem "
             "de fitas, com cadastro de fitas  claqueres, emissão de relatórios, entre outras "
             "funcionalidades), com o qual tem total compatibilidade. \r\n\r\n"
             "Para disponibilizar o software em seu site, envie-nos um email através de nossa homepage: " +
                 Host);
    // The window is as it was.
    QCOMPARE(child<MaskEdit>("EditTempoI")->text(), QStringLiteral("01:02'03\"04"));
    QCOMPARE(child<QLabel>("TotalFr1")->text(), QStringLiteral("0"));
}

// Keys for the controls that the original left to the mouse; the tab order
// stays (tabOrder).
void MainWindowTest::keysForMouseOnlyControls()
{
    auto* fps = child<QLineEdit>("EditFPS");
    // The key is sent to the time code field, which shows that Alt+F works from elsewhere in the
    // window.
    QTest::keyClick(child("EditTempoI"), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), fps);
    // The selection is waited for because it may come after the focus. It has to be there before
    // typing, as the full two-character field would refuse more digits.
    QTRY_COMPARE(fps->selectedText(), QStringLiteral("30"));
    // Typing replaces the rate.
    QTest::keyClicks(fps, "25");
    QCOMPARE(fps->text(), QStringLiteral("25"));
    // Pressed again in the field, the key selects the rate again.
    QTest::keyClick(fps, Qt::Key_F, Qt::AltModifier);
    QCOMPARE(fps->selectedText(), QStringLiteral("25"));

    QTest::keyClick(fps, Qt::Key_F1);
    QTRY_COMPARE(texts(messages_).size(), 1);
    QVERIFY(texts(messages_).first().startsWith(QStringLiteral("O Tempirel é uma calculadora de tempo")));
    // The about text must not cost the user their place: the focus is back in the field where F1
    // was pressed.
    QCOMPARE(QApplication::focusWidget(), fps);
}

void MainWindowTest::ctrlQOrWCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("incomplete");
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << false;
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << false;
    QTest::newRow("Ctrl+Q, a field changed and incomplete") << int(Qt::Key_Q) << true;
}

void MainWindowTest::ctrlQOrWCloses()
{
    QFETCH(int, key);
    QFETCH(bool, incomplete);
    if (incomplete) {
        auto* field = child<MaskEdit>("EditTempoI");
        // An empty beeper keeps the test silent when the field refuses something.
        field->setBeeper([] {});
        typeIntoFirstField(field, "12");
        // Makes sure the field really is in a state that it would refuse to be left in. Otherwise
        // the row would show nothing about closing in spite of it.
        QVERIFY(field->checkFails());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QTRY_VERIFY(!window_->isVisible());
    QVERIFY(errors_.shown.isEmpty());
}

void MainWindowTest::webSite()
{
    UrlRecorder recorder;
    // Web addresses go to the recorder from here on, so no browser opens. QDesktopServices keeps
    // only a pointer to it, and the handler must be unset while the recorder still exists.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    QTest::mouseClick(child("Label3"), Qt::LeftButton);
    QTest::mouseClick(child("Image1"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(child("Image2"), Qt::LeftButton);
    // The same picture is clicked twice to show that every click opens the site again. That makes
    // four clicks and four addresses.
    QTest::mouseClick(child("Image2"), Qt::LeftButton);
    // Comes before the comparisons because a failing QCOMPARE returns at once, which would leave
    // the handler pointing at a destroyed local object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    const QString address = "http://" + Host;
    QCOMPARE(recorder.opened, QStringList({address, address, address, address}));
    QVERIFY(errors_.shown.isEmpty() && messages_.messages.empty());
}

namespace {

// In the title, bar and text form of the error box entries. The two blanks after "value." are part
// of the compared text.
const QString CheckError = QStringLiteral("Tempirel|Invalid input value.  Use escape key to abandon changes.");

// Brings the focus into the first field by the keyboard and types digits
// over its selected text.

} // namespace

void MainWindowTest::timeCodeFieldRefusesToBeLeftIncomplete()
{
    auto* field = child<MaskEdit>("EditTempoI");
    int beeps = 0;
    field->setBeeper([&] { ++beeps; });
    // The digits step over the separators: 1 and 2 fill the hours, 3 the first place of the
    // minutes, and the places not reached show as underscores.
    typeIntoFirstField(field, "123");
    QCOMPARE(field->shownText(), QStringLiteral("12:3_'__\"__"));

    QTest::keyClick(field, Qt::Key_Tab);
    // Waits for the report, as it may follow the key press through the event loop. Comparing the
    // whole list also shows that the refusal was reported just once.
    QTRY_COMPARE(errors_.shown, QStringList{CheckError});
    QCOMPARE(QApplication::focusWidget(), field);
    // Counted from 0 over the shown text 12:3_, with the colon at 2 and the 3 at 3, so the caret
    // stands on the first place still to be filled.
    QCOMPARE(field->caretPosition(), 4); // the fourth digit position
    QCOMPARE(beeps, 1);

    // Escape gives back the text from when the field was entered; then the
    // field may be left.
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->shownText(), QStringLiteral("00:00'00\"00"));
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<RadioGroup>("RGOp")->button(0));
    // Still the one report from before: leaving after Escape ran into no second refusal.
    QCOMPARE(errors_.shown.size(), 1);
}

void MainWindowTest::refusedClickDoesNothingElse_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("=") << "ButCalc";
    QTest::newRow("operation x") << "RGOp";
    QTest::newRow("second time code") << "EditTempoF";
}

void MainWindowTest::refusedClickDoesNothingElse()
{
    QFETCH(QString, target);
    auto* field = child<MaskEdit>("EditTempoI");
    field->setBeeper([] {});
    typeIntoFirstField(field, "123");
    // The group itself is not the thing to click; item 2 is "x". It differs from the selected item
    // 0, so a click that got through would show in itemIndex.
    QWidget* clicked = target == "RGOp" ? child<RadioGroup>("RGOp")->button(2) : child(target);
    QTest::mouseClick(clicked, Qt::LeftButton);

    QTRY_COMPARE(errors_.shown, QStringList{CheckError});
    // The click may carry the focus away for a moment, so its return to the field is waited for.
    QTRY_COMPARE(QApplication::focusWidget(), field);
    // A calculation that slipped through would not leave this at 0, because the 12 hours already
    // typed alone make 1296000 frames.
    QCOMPARE(child<QLabel>("TotalFr1")->text(), QStringLiteral("0"));
    QCOMPARE(child<RadioGroup>("RGOp")->itemIndex(), 0);
    QCOMPARE(field->shownText(), QStringLiteral("12:3_'__\"__"));
}

void MainWindowTest::ctrlEnterCalculatesIncompleteFieldAsShown()
{
    auto* field = child<MaskEdit>("EditTempoI");
    field->setBeeper([] {});
    typeIntoFirstField(field, "123");
    // Ctrl+Return leaves the focus where it is, so the check made on leaving the field does not
    // come into play and the text is calculated with its gaps.
    QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);

    QVERIFY(errors_.shown.isEmpty());
    const auto notANumber = [](const char* piece) { return QString::fromStdString(notANumberMessage(piece)); };
    // The gaps reach the calculation as blanks: minutes "3 ", seconds and frames two blanks each,
    // reported in that order. The hours are complete, and the second field is all zeros, so
    // neither adds a message.
    QCOMPARE(texts(messages_), QStringList({notANumber("3 "), notANumber("  "), notANumber("  ")}));
    // Pieces that are not numbers count as 0, which leaves 12 hours: 12 x 3600 x 30 = 1296000.
    // Adding the second field's zero gives the result below.
    QCOMPARE(child<QLabel>("TotalFr1")->text(), QStringLiteral("1296000"));
    QCOMPARE(child<QLineEdit>("EditResultado")->text(), QStringLiteral("12:00'00\"00"));
    QCOMPARE(QApplication::focusWidget(), field);
}

void MainWindowTest::enterInACompleteFieldDoesNothing()
{
    auto* field = child<MaskEdit>("EditTempoI");
    // Eight digits fill all the places, so the field is changed but complete and Enter has nothing
    // to object to.
    typeIntoFirstField(field, "00013000");
    QCOMPARE(field->shownText(), QStringLiteral("00:01'30\"00"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(errors_.shown.isEmpty());
    QCOMPARE(child<QLabel>("TotalFr1")->text(), QStringLiteral("0"));
    QCOMPARE(QApplication::focusWidget(), field);
    // Enter in a changed, incomplete field runs the check.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Return);
    QTRY_COMPARE(errors_.shown, QStringList{CheckError});
}

// Whatever a user types or clicks, failures go to the error report and the
// window goes on: a long random run of keys and clicks over the window.
void MainWindowTest::randomKeysAndClicksLeaveTheWindowWorking()
{
    UrlRecorder recorder;
    // Random clicks can land on the pictures and the host label, and these must not start a
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    for (auto* field : window_->findChildren<MaskEdit*>())
        field->setBeeper([] {});

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Neither Ctrl+Q nor Ctrl+W is in this list, because they close the window and it has to be
    // visible at the end. Any key added here must not close it either.
    const Key keys[] = {
        {Qt::Key_0, {}},
        {Qt::Key_5, {}},
        {Qt::Key_9, {}},
        {Qt::Key_A, {}},
        {Qt::Key_Colon, {}},
        {Qt::Key_Apostrophe, {}},
        {Qt::Key_Minus, {}},
        {Qt::Key_Dollar, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Return, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Backspace, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, Qt::ShiftModifier},
        {Qt::Key_Home, {}},
        {Qt::Key_Return, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},
    };
    // Texts for Ctrl+V to paste: separators that differ from the field's, letters, nothing, eight
    // plain digits and two characters beyond ASCII.
    const char* clipboards[] = {"01:02:03:04", "garbage", "", "99999999", "\xff\xfe"};
    // The fixed seed makes the generator give the same numbers in each run, so a failure can be
    // met again.
    std::mt19937 random(4242);
    for (int step = 0; step < 1500; ++step) {
        // Of the ten values, 0 to 6 press a key, 7 and 8 click, and 9 changes the clipboard.
        const unsigned choice = random() % 10;
        if (choice < 7) {
            const Key& key = keys[random() % std::size(keys)];
            // After some steps no widget may have the focus; the key then goes to the window
            // instead of a null pointer.
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
            QTest::keyClick(focus, key.key, key.modifiers);
        } else if (choice < 9) {
            const QPoint at(int(random() % 469), int(random() % 253));
            // childAt returns null where the point hits bare window, and the click then goes to
            // the window itself.
            QWidget* target = window_->childAt(at);
            if (!target)
                target = window_.get();
            // The point was chosen in window coordinates, while mouseClick expects those of its
            // target.
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window_.get(), at));
        } else {
            QApplication::clipboard()->setText(QString::fromLatin1(clipboards[random() % std::size(clipboards)]));
        }
    }
    // Lets work still queued by the last steps finish before the state is judged.
    QTest::qWait(20);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    QVERIFY(window_->isVisible());
    for (auto* field : window_->findChildren<MaskEdit*>())
        QCOMPARE(field->shownText().size(), 11);
    // The run met failures and messages, and every report was one of the
    // program's own.
    QVERIFY(!errors_.shown.isEmpty() && !messages_.messages.empty());
    qInfo("%lld reports, %lld messages", qlonglong(errors_.shown.size()), qlonglong(messages_.messages.size()));
    for (const QString& report : std::as_const(errors_.shown))
        QVERIFY2(report.startsWith("Tempirel|"), qPrintable(report));
}

// The test class is declared in this source file, so the moc output has to be included below for
// its slots and signals to link.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
