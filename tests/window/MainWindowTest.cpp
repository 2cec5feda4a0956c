// The real window, on the offscreen platform, with recording stand-ins for
// the message dialog and the error box.

#include <QAccessible>
#include <QAction>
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
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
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
#include "MaskEdit.h"
#include "Hints.h"
#include "ModalWatchdog.h"
#include "FrameUnt.h"
#include "WindowFixture.h"
#include "PictureFormats.h"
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

const QString Host = QStringLiteral(TEMPIREL_WEB_SITE_HOST);
const QString Lantorra =
    QStringLiteral("Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas");

// Receives the addresses that the desktop would open.
class UrlRecorder : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened << url.toString(); }

public:
    QStringList opened;
};

// Types into a time code field as the user does, after tabbing into it.
void typeIntoFirstField(MaskEdit* field, const char* digits)
{
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, digits);
}

} // namespace

class MainWindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void components_data();
    void components();
    void startState();
    void accessibleNamesAndRoles_data();
    void accessibleNamesAndRoles();
    void frameCountsAreNamed();
    void keysForMouseOnlyControls();
    void lineEditsReadWhole();
    void resultDescribedOnFirstVisitOnly();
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
    int calculations() const { return child<QLabel>("TotalFr1")->text() == "1800" ? 1 : 0; }
};

void MainWindowTest::initTestCase()
{
    installAccessibleInterfaces();
}

void MainWindowTest::init()
{
    showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MainWindowTest::cleanup()
{
    closeWindow();
}

void MainWindowTest::components_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");

    const QString frames = QStringLiteral("Frames|Total de frames");
    const QString visit = QStringLiteral("Clique para visitar o site|");
    const QString zero = QStringLiteral("00:00'00\"00");
    const auto row = [](const char* name, const char* cls, const char* parent, QRect geometry, QString text = {},
                        QString hint = {}) {
        QTest::newRow(name) << cls << parent << geometry << text << hint;
    };
    row("TotalFr1", "QLabel", "TPrinc", {198, 46, 6, 13}, "0", frames);
    row("Bevel1", "BevelLine", "TPrinc", {66, 124, 88, 7});
    row("Label4", "QLabel", "TPrinc", {191, 27, 34, 13}, "Frames");
    row("TotalFr2", "QLabel", "TPrinc", {198, 105, 6, 13}, "0", frames);
    row("TotalFr3", "QLabel", "TPrinc", {198, 139, 6, 13}, "0", frames);
    row("Label7", "QLabel", "TPrinc", {189, 45, 6, 13}, "=", frames);
    row("Label8", "QLabel", "TPrinc", {189, 104, 6, 13}, "=", frames);
    row("Label9", "QLabel", "TPrinc", {189, 138, 6, 13}, "=", frames);
    row("Label5", "QLabel", "TPrinc", {2, 0, 136, 24}, "Tempirel 2.0");
    row("Image1", "ClickableLabel", "TPrinc", {0, 176, 468, 60}, {}, visit + Lantorra);
    row("StatusBar1", "QStatusBar", "TPrinc", {0, 234, 469, 19}, Lantorra);
    row("EditResultado", "LineEdit", "TPrinc", {69, 136, 91, 21}, zero,
        "Você pode copiar e colar o resultado da operação diretamente no Lantorra");
    row("RGOp", "RadioGroup", "TPrinc", {50, 61, 122, 33}, {}, "Operação|Escolha uma das operações");
    row("ButCalc", "QPushButton", "TPrinc", {33, 137, 32, 20}, "=", "Calcular|Calcular o resultado");
    row("GroupBox1", "GroupBox", "TPrinc", {274, 2, 191, 166}, "Outros");
    row("GroupFPS", "GroupBox", "GroupBox1", {7, 15, 92, 44}, "Configurações");
    row("Label1", "QLabel", "GroupFPS", {8, 21, 47, 13}, "Frames/s:");
    row("EditFPS", "LineEdit", "GroupFPS", {61, 18, 21, 21}, "30", "FPS|Número de frames por segundo (FPS)");
    row("GroupBox2", "GroupBox", "GroupBox1", {7, 61, 178, 101}, "Sobre");
    row("Label2", "QLabel", "GroupBox2", {8, 15, 135, 13}, "Calculadora de Frames");
    row("Label3", "ClickableLabel", "GroupBox2", {12, 83, 89, 13}, Host,
        "|Feita pela Selvaro Informática (by Juvi)");
    row("SpeedButton1", "QToolButton", "GroupBox2", {128, 48, 33, 33});
    row("Panel1", "QLabel", "GroupBox2", {9, 31, 95, 51}, "Panel1");
    row("Image2", "ClickableLabel", "Panel1", {2, 2, 91, 47}, {}, visit + "Feita pela Selvaro (by Juvi)");
    row("EditTempoI", "MaskEdit", "TPrinc", {70, 39, 76, 21}, zero);
    row("EditTempoF", "MaskEdit", "TPrinc", {70, 100, 76, 21}, zero);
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
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
        QVERIFY2(qAbs(widget->width() - geometry.width()) <= geometry.width() / 4 + 20,
                 qPrintable(QString("width %1").arg(widget->width())));
        QVERIFY(qAbs(widget->height() - geometry.height()) <= 1);
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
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
    QCOMPARE(widget->property(tempirel::toolkit::HintProperty).toString(), hint);
}

void MainWindowTest::startState()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tempirel 2.0"));
    // Task bars name the program by the application's title, without the
    // version.
    QCOMPARE(window_->windowIconText(), application_->title());
    QCOMPARE(window_->size(), QSize(469, 253));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    // Centred; without a window manager the window has no frame.
    const QRect screen = window_->screen()->geometry();
    QCOMPARE(window_->frameGeometry().topLeft(),
             QPoint((screen.width() - window_->frameGeometry().width()) / 2,
                    (screen.height() - window_->frameGeometry().height()) / 2));
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The 26 visual components, RGOp's four items and the result's announcer aside.
    QCOMPARE(window_->findChildren<QWidget*>().size() - 5, 26);
    QVERIFY(window_->findChild<QAction*>("ActCalc"));
    QVERIFY(window_->findChild<QObject*>("ActionList1"));
    QCOMPARE(child<RadioGroup>("RGOp")->itemIndex(), 0);
    QCOMPARE(child<RadioGroup>("RGOp")->items(), QStringList({"+", "-", "x", "/"}));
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
    QTest::newRow("RGOp") << "Operação" << "Escolha uma das operações";
    QTest::newRow("ButCalc") << "Calcular" << "Calcular o resultado";
    const QString result = "Você pode copiar e colar o resultado da operação diretamente no Lantorra";
    QTest::newRow("EditResultado") << result << result;
    QTest::newRow("EditFPS") << "FPS" << "Número de frames por segundo (FPS)";
    QTest::newRow("Label3") << "" << "Feita pela Selvaro Informática (by Juvi)";
    QTest::newRow("Image2") << "Clique para visitar o site" << "Feita pela Selvaro (by Juvi)";
    QTest::newRow("Image1") << "Clique para visitar o site" << Lantorra;
    for (const char* none : {"SpeedButton1", "EditTempoI", "GroupBox1", "Label4", "Panel1", "StatusBar1"})
        QTest::newRow(none) << "" << "";
}

void MainWindowTest::hints()
{
    QFETCH(QString, tooltip);
    QFETCH(QString, status);
    const QWidget* control = child(QTest::currentDataTag());
    QCOMPARE(shortHint(hintOf(control)), tooltip);
    QCOMPARE(longHint(hintOf(control)), status);
    // The items of the operation group show the group's hint.
    QCOMPARE(hintOf(child<RadioGroup>("RGOp")->button(2)), QStringLiteral("Operação|Escolha uma das operações"));
}

void MainWindowTest::statusBarKeepsItsTextUntilAHint()
{
    auto* status = child<QStatusBar>("StatusBar1");
    QTest::mouseMove(child("GroupBox1"), QPoint(5, 5));
    QTest::qWait(50);
    QCOMPARE(status->currentMessage(), Lantorra);
    QTest::mouseMove(child("ButCalc"));
    QTRY_COMPARE(status->currentMessage(), QStringLiteral("Calcular o resultado"));
    QTest::mouseMove(child("GroupBox1"), QPoint(5, 5));
    QTRY_COMPARE(status->currentMessage(), QString());
}

void MainWindowTest::tabOrder()
{
    const auto focusName = [] {
        QWidget* focus = QApplication::focusWidget();
        // An item of the operation group stands for the group.
        if (qobject_cast<QRadioButton*>(focus))
            focus = focus->parentWidget();
        return focus ? focus->objectName() : QString();
    };
    const QStringList forward{"RGOp", "EditTempoF", "ButCalc", "EditResultado", "EditTempoI"};
    for (const QString& expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), expected);
    }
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
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+Return in a time code") << "EditTempoI" << int(Qt::Key_Return) << ctrl << true;
    QTest::newRow("Ctrl+keypad Enter") << "EditTempoI" << int(Qt::Key_Enter) << int(ctrl | Qt::KeypadModifier)
                                       << true;
    QTest::newRow("Ctrl+Return in the frame rate") << "EditFPS" << int(Qt::Key_Return) << ctrl << true;
    QTest::newRow("Ctrl+Return on the result") << "EditResultado" << int(Qt::Key_Return) << ctrl << true;
    QTest::newRow("Ctrl+Shift+Return") << "EditTempoI" << int(Qt::Key_Return) << int(ctrl | Qt::ShiftModifier)
                                       << false;
    QTest::newRow("Ctrl+Alt+Return") << "EditTempoI" << int(Qt::Key_Return) << int(ctrl | Qt::AltModifier)
                                     << false;
    QTest::newRow("Return in a time code") << "EditTempoI" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Return on the result") << "EditResultado" << int(Qt::Key_Return) << 0 << false;
    QTest::newRow("Return on =") << "ButCalc" << int(Qt::Key_Return) << 0 << true;
    QTest::newRow("keypad Enter on =") << "ButCalc" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("Space on =") << "ButCalc" << int(Qt::Key_Space) << 0 << true;
    QTest::newRow("Ctrl+Return on =") << "ButCalc" << int(Qt::Key_Return) << ctrl << true;
    // A push button would take these as a plain Enter.
    QTest::newRow("Shift+Return on =") << "ButCalc" << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    QTest::newRow("Alt+Return on =") << "ButCalc" << int(Qt::Key_Return) << int(Qt::AltModifier) << false;
    QTest::newRow("Shift+keypad Enter on =") << "ButCalc" << int(Qt::Key_Enter)
                                             << int(Qt::ShiftModifier | Qt::KeypadModifier) << false;
    QTest::newRow("Ctrl+Shift+Return on =") << "ButCalc" << int(Qt::Key_Return) << int(ctrl | Qt::ShiftModifier)
                                            << false;
    QTest::newRow("Ctrl+Alt+Return on =") << "ButCalc" << int(Qt::Key_Return) << int(ctrl | Qt::AltModifier)
                                          << false;
    QTest::newRow("Alt+letter") << "EditTempoI" << int(Qt::Key_C) << int(Qt::AltModifier) << false;
}

void MainWindowTest::keyboard()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, calculates);

    child<MaskEdit>("EditTempoI")->setText(QStringLiteral("00:01'00\"00"));
    QWidget* target = child(focus);
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(calculations(), calculates ? 1 : 0);
    QVERIFY(errors_.shown.isEmpty());
}

void MainWindowTest::editFpsTakesTwoCharacters()
{
    auto* fps = child<QLineEdit>("EditFPS");
    QCOMPARE(fps->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(fps, Qt::LeftButton);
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
    QTest::addColumn<QStringList>("outputs"); // TotalFr1, TotalFr2, EditResultado, TotalFr3
    QTest::addColumn<QStringList>("reported"); // what the error box and the message dialog showed
    QTest::addColumn<QString>("announced"); // told to a screen reader; a failure has its error box

    // The arithmetic is the core's: these rows show the controls read, the
    // operation taken from the radio group, the four outputs written, an
    // error reaching the error box with the outputs of the steps before it,
    // and a piece's message reaching the message dialog.
    const QString zero = "00:00'00\"00";
    QTest::newRow("+") << "30" << "00:01'00\"00" << 0 << "00:00'30\"00"
                       << QStringList{"1800", "900", "00:01'30\"00", "2700"} << QStringList{}
                       << "Resultado: 00:01'30\"00, 2700 frames";
    QTest::newRow("/") << "30" << "00:01'00\"00" << 3 << "00:00'00\"07"
                       << QStringList{"1800", "7", "00:00'08\"17", "257"} << QStringList{}
                       << "Resultado: 00:00'08\"17, 257 frames";
    QTest::newRow("/ by 0") << "30" << "00:01'00\"00" << 3 << zero << QStringList{"1800", "0", zero, "0"}
                            << QStringList{"Tempirel|Division by zero."} << "";
    QTest::newRow("rate ab") << "ab" << "00:01'00\"00" << 0 << zero << QStringList{"0", "0", zero, "0"}
                             << QStringList{"Tempirel|'ab' is not a valid integer value."} << "";
    QTest::newRow("blank piece") << "30" << "00:5 '00\"00" << 0 << "00:00'30\"00"
                                 << QStringList{"0", "900", "00:00'30\"00", "900"}
                                 << QStringList{QString::fromStdString(notANumberMessage("5 "))}
                                 << "Resultado: 00:00'30\"00, 900 frames";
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

    child<QLineEdit>("EditFPS")->setText(rate);
    child<MaskEdit>("EditTempoI")->setText(first);
    child<MaskEdit>("EditTempoF")->setText(second);
    child<RadioGroup>("RGOp")->setItemIndex(operation);
    QTest::mouseClick(child("ButCalc"), Qt::LeftButton);

    const QStringList shown{child<QLabel>("TotalFr1")->text(), child<QLabel>("TotalFr2")->text(),
                            child<QLineEdit>("EditResultado")->text(), child<QLabel>("TotalFr3")->text()};
    QCOMPARE(shown, outputs);
    QCOMPARE(errors_.shown + texts(messages_), reported);
    // Shown anew with its text, which a screen reader speaks.
    auto* announcer = child("ResultAnnouncer");
    QCOMPARE(announcer->isVisible(), !announced.isEmpty());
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
    QTest::newRow("past 99 hours") << "30" << "99:59'59\"29" << 0 << "99:59'59\"29" << "199:59'59\"28";
    QTest::newRow("negative") << "30" << "00:00'00\"00" << 1 << "99:59'59\"29" << "-99:59'59\"29";
    QTest::newRow("minus 100 hours") << "99" << "00:00'00\"00" << 1 << "99:59'59\"99" << "-100:00'00\"00";
    QTest::newRow("14 characters") << "1" << "99:59'59\"99" << 2 << "00:00'59\"99" << "15804:18'04\"00";
    QTest::newRow("15 characters") << "1" << "99:59'59\"99" << 2 << "00:59'59\"99" << "369900:40'04\"00";
}

void MainWindowTest::resultShownWhole()
{
    QFETCH(QString, rate);
    QFETCH(QString, first);
    QFETCH(int, operation);
    QFETCH(QString, second);
    QFETCH(QString, result);

    auto* edit = child<QLineEdit>("EditResultado");
    edit->setText("x"); // any earlier text
    child<QLineEdit>("EditFPS")->setText(rate);
    child<MaskEdit>("EditTempoI")->setText(first);
    child<MaskEdit>("EditTempoF")->setText(second);
    child<RadioGroup>("RGOp")->setItemIndex(operation);
    window_->ActCalcExecute();
    QCOMPARE(edit->text(), result);
    QCOMPARE(edit->cursorPosition(), 0);

    // Whole: with the caret moved to the end, the edit as painted has not
    // scrolled its text, and the caret is inside the edit.
    const auto caretAfterPaint = [edit] {
        edit->repaint();
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    const QRect atStart = caretAfterPaint();
    edit->end(false);
    const QRect atEnd = caretAfterPaint();
    edit->home(false);
    const int textWidth = QFontMetrics(edit->font()).horizontalAdvance(result);
    QVERIFY2(atEnd.left() - atStart.left() == textWidth,
             qPrintable(QString("%1 px shown as %2 px at %3 px")
                            .arg(textWidth)
                            .arg(atEnd.left() - atStart.left())
                            .arg(edit->font().pixelSize())));
    QVERIFY(edit->rect().contains(atEnd));
    // Results of up to 13 characters (to -100 hours) keep the laid-out height
    // where the narrow face is installed; longer ones are drawn smaller.
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans Narrow")) && result.size() <= 13)
        QCOMPARE(edit->font().pixelSize(), 15);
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
    const std::unique_ptr<QDialog> box =
        errorBox ? std::unique_ptr<QDialog>(ModalErrorBox::build("Tempirel", "Division by zero."))
                 : dialog.build(QStringLiteral("texto"));
    watchdog_.allow(true);
    box->show();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(!box->isVisible(), closes);
    box->close();
    watchdog_.allow(false);
    QCOMPARE(calculations(), 0);
}

void MainWindowTest::aboutText()
{
    child<MaskEdit>("EditTempoI")->setText("01:02'03\"04");
    QTest::mouseClick(child("SpeedButton1"), Qt::LeftButton);
    const QStringList shown = texts(messages_);
    QCOMPARE(shown.size(), 1);
    const QString about = shown.first();
    const QStringList paragraphs = about.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 2);
    QCOMPARE(paragraphs[0].size(), 329);
    QVERIFY(paragraphs[0].startsWith(QStringLiteral("O Tempirel é uma calculadora de tempo")));
    QVERIFY(paragraphs[0].contains(QStringLiteral("com cadastro de fitas  claqueres, emissão")));
    QVERIFY(paragraphs[0].endsWith(QStringLiteral("com o qual tem total compatibilidade. ")));
    QCOMPARE(about.indexOf(Host), 423);
    QCOMPARE(paragraphs[1],
             "Para disponibilizar o software em seu site, envie-nos um email através de nossa homepage: " + Host);
    // The window is as it was.
    QCOMPARE(child<MaskEdit>("EditTempoI")->text(), QStringLiteral("01:02'03\"04"));
    QCOMPARE(child<QLabel>("TotalFr1")->text(), QStringLiteral("0"));
}

void MainWindowTest::accessibleNamesAndRoles_data()
{
    QTest::addColumn<QString>("component");  // "RGOp/2": an item of RGOp
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const auto row = [](const char* component, QAccessible::Role role, QString name, QString description = {}) {
        QTest::newRow(component) << component << int(role) << name << description;
    };
    row("TPrinc", QAccessible::Window, "Tempirel 2.0");
    row("EditTempoI", QAccessible::EditableText, "Primeiro tempo");
    row("EditTempoF", QAccessible::EditableText, "Segundo tempo");
    row("EditFPS", QAccessible::EditableText, "Frames/s:", "Número de frames por segundo (FPS); tecla Alt+F");
    row("RGOp", QAccessible::Grouping, "Operação", "Escolha uma das operações");
    // The group's description once, on the group: not on every arrow.
    row("RGOp/0", QAccessible::RadioButton, "Somar");
    row("RGOp/1", QAccessible::RadioButton, "Subtrair");
    row("RGOp/2", QAccessible::RadioButton, "Multiplicar");
    row("RGOp/3", QAccessible::RadioButton, "Dividir");
    row("ButCalc", QAccessible::Button, "Calcular", "Calcular o resultado (Ctrl+ENTER)");
    row("EditResultado", QAccessible::EditableText, "Resultado",
        "Você pode copiar e colar o resultado da operação diretamente no Lantorra");
    // Each count says whose it is, then its number; the "=" signs are mute.
    row("TotalFr1", QAccessible::StaticText, "Frames do primeiro tempo: 0", "Total de frames");
    row("TotalFr2", QAccessible::StaticText, "Frames do segundo tempo: 0", "Total de frames");
    row("TotalFr3", QAccessible::StaticText, "Frames do resultado: 0", "Total de frames");
    row("Label7", QAccessible::StaticText, "");
    row("Label9", QAccessible::StaticText, "");
    row("Label4", QAccessible::StaticText, "Frames");
    // Each group by its own title; Qt would give the inner ones the outer's.
    row("GroupBox1", QAccessible::Grouping, "Outros");
    row("GroupFPS", QAccessible::Grouping, "Configurações");
    row("GroupBox2", QAccessible::Grouping, "Sobre");
    row("SpeedButton1", QAccessible::Button, "Sobre o Tempirel", "Tecla F1");
    row("Label3", QAccessible::Link, Host, "Feita pela Selvaro Informática (by Juvi)");
    row("Image1", QAccessible::Graphic, "Banner do Lantorra; clique para visitar o site", Lantorra);
    row("Image2", QAccessible::Graphic, "Logotipo da Selvaro; clique para visitar o site",
        "Feita pela Selvaro (by Juvi)");
    // Its role says what it is: its name is what it shows.
    row("StatusBar1", QAccessible::StatusBar, Lantorra);
    row("ResultAnnouncer", QAccessible::Notification, "");
}

void MainWindowTest::accessibleNamesAndRoles()
{
    QFETCH(QString, component);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QObject* object = window_.get();
    if (component.startsWith("RGOp/"))
        object = child<RadioGroup>("RGOp")->button(component.mid(5).toInt());
    else if (component != "TPrinc")
        object = child(component);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void MainWindowTest::frameCountsAreNamed()
{
    // The frame rate is labelled by "Frames/s:" (and, as Qt has it, by its group).
    QStringList fpsLabels;
    for (const auto& [other, relation] : QAccessible::queryAccessibleInterface(child("EditFPS"))->relations(QAccessible::Label))
        fpsLabels << other->object()->objectName();
    QVERIFY2(fpsLabels.contains("Label1"), qPrintable(fpsLabels.join(u',')));

    // A calculation is read back through the same interfaces.
    child<MaskEdit>("EditTempoI")->setText("00:01'00\"00");
    QTest::keyClick(child("EditTempoF"), Qt::Key_Return, Qt::ControlModifier);
    const auto name = [this](const char* count) {
        return QAccessible::queryAccessibleInterface(child(count))->text(QAccessible::Name);
    };
    QCOMPARE(name("TotalFr1"), QStringLiteral("Frames do primeiro tempo: 1800"));
    QCOMPARE(name("TotalFr3"), QStringLiteral("Frames do resultado: 1800"));
}

// Keys for the controls that the original left to the mouse; the tab order
// stays (tabOrder).
void MainWindowTest::keysForMouseOnlyControls()
{
    auto* fps = child<QLineEdit>("EditFPS");
    QTest::keyClick(child("EditTempoI"), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), fps);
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
    QCOMPARE(QApplication::focusWidget(), fps);

    // Both keys are told to assistive technology.
    QAccessibleActionInterface* fpsActions = QAccessible::queryAccessibleInterface(fps)->actionInterface();
    QVERIFY(fpsActions);
    QCOMPARE(fpsActions->keyBindingsForAction(QAccessibleActionInterface::setFocusAction()), QStringList{"Alt+F"});
    QAccessibleActionInterface* aboutActions =
        QAccessible::queryAccessibleInterface(child("SpeedButton1"))->actionInterface();
    QVERIFY(aboutActions);
    QCOMPARE(aboutActions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"F1"});
}

// The frame rate and the result read whole: one run of text attributes over
// all of it, as a screen reader asks for it.
void MainWindowTest::lineEditsReadWhole()
{
    for (const char* name : {"EditFPS", "EditResultado"}) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(child(name))->textInterface();
        QVERIFY(text);
        const QString whole = child<QLineEdit>(name)->text();
        QCOMPARE(text->text(0, text->characterCount()), whole);
        int start = -1, end = -1;
        text->attributes(whole.size() - 1, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, whole.size());
        // Each character drawn after the one before it.
        QVERIFY(text->characterRect(1).left() > text->characterRect(0).left());
        QCOMPARE(text->offsetAtPoint(text->characterRect(1).center()), 1);
    }
    // The result is read, not edited, by assistive technology.
    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(child("EditResultado"));
    QVERIFY(result->state().readOnly);
    result->editableTextInterface()->insertText(0, "1");
    QCOMPARE(child<QLineEdit>("EditResultado")->text(), QStringLiteral("00:00'00\"00"));
}

// A screen reader speaks a description on every arrival: the result's hint,
// which is not about the result, is its description on the first visit only.
void MainWindowTest::resultDescribedOnFirstVisitOnly()
{
    QWidget* result = child("EditResultado");
    const QString hint = QStringLiteral("Você pode copiar e colar o resultado da operação diretamente no Lantorra");
    const auto description = [result] {
        return QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description);
    };
    result->setFocus(Qt::TabFocusReason);
    QCOMPARE(description(), hint);
    // The window losing the focus, a popup or the menu bar opening lend the
    // focus for a while: no leaving.
    for (const Qt::FocusReason lent : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        QFocusEvent focusOut(QEvent::FocusOut, lent);
        QApplication::sendEvent(result, &focusOut);
        QCOMPARE(description(), hint);
    }

    child("EditTempoI")->setFocus(Qt::TabFocusReason);
    QCOMPARE(description(), QString());
    result->setFocus(Qt::TabFocusReason);
    QCOMPARE(description(), QString());
    // For the mouse, the hint stays.
    QCOMPARE(hintOf(result), hint);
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
        field->setBeeper([] {});
        typeIntoFirstField(field, "12");
        QVERIFY(field->checkFails());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
    QTRY_VERIFY(!window_->isVisible());
    QVERIFY(errors_.shown.isEmpty());
}

void MainWindowTest::webSite()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    QTest::mouseClick(child("Label3"), Qt::LeftButton);
    QTest::mouseClick(child("Image1"), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(child("Image2"), Qt::LeftButton);
    QTest::mouseClick(child("Image2"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    const QString address = "http://" + Host;
    QCOMPARE(recorder.opened, QStringList({address, address, address, address}));
    QVERIFY(errors_.shown.isEmpty() && messages_.messages.empty());
}

namespace {

const QString CheckError =
    QStringLiteral("Tempirel|Invalid input value.  Use escape key to abandon changes.");

// Brings the focus into the first field by the keyboard and types digits
// over its selected text.

} // namespace

void MainWindowTest::timeCodeFieldRefusesToBeLeftIncomplete()
{
    auto* field = child<MaskEdit>("EditTempoI");
    int beeps = 0;
    field->setBeeper([&] { ++beeps; });
    typeIntoFirstField(field, "123");
    QCOMPARE(field->shownText(), QStringLiteral("12:3_'__\"__"));

    QTest::keyClick(field, Qt::Key_Tab);
    QTRY_COMPARE(errors_.shown, QStringList{CheckError});
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->caretPosition(), 4); // the fourth digit position
    QCOMPARE(beeps, 1);

    // Escape gives back the text from when the field was entered; then the
    // field may be left.
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(field->shownText(), QStringLiteral("00:00'00\"00"));
    QTest::keyClick(field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<RadioGroup>("RGOp")->button(0));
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
    QWidget* clicked = target == "RGOp" ? child<RadioGroup>("RGOp")->button(2) : child(target);
    QTest::mouseClick(clicked, Qt::LeftButton);

    QTRY_COMPARE(errors_.shown, QStringList{CheckError});
    QTRY_COMPARE(QApplication::focusWidget(), field);
    QCOMPARE(child<QLabel>("TotalFr1")->text(), QStringLiteral("0"));
    QCOMPARE(child<RadioGroup>("RGOp")->itemIndex(), 0);
    QCOMPARE(field->shownText(), QStringLiteral("12:3_'__\"__"));
}

void MainWindowTest::ctrlEnterCalculatesIncompleteFieldAsShown()
{
    auto* field = child<MaskEdit>("EditTempoI");
    field->setBeeper([] {});
    typeIntoFirstField(field, "123");
    QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);

    QVERIFY(errors_.shown.isEmpty());
    const auto notANumber = [](const char* piece) { return QString::fromStdString(notANumberMessage(piece)); };
    QCOMPARE(texts(messages_), QStringList({notANumber("3 "), notANumber("  "), notANumber("  ")}));
    QCOMPARE(child<QLabel>("TotalFr1")->text(), QStringLiteral("1296000"));
    QCOMPARE(child<QLineEdit>("EditResultado")->text(), QStringLiteral("12:00'00\"00"));
    QCOMPARE(QApplication::focusWidget(), field);
}

void MainWindowTest::enterInACompleteFieldDoesNothing()
{
    auto* field = child<MaskEdit>("EditTempoI");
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
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    for (auto* field : window_->findChildren<MaskEdit*>())
        field->setBeeper([] {});

    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {
        {Qt::Key_0, {}},         {Qt::Key_5, {}},          {Qt::Key_9, {}},        {Qt::Key_A, {}},
        {Qt::Key_Colon, {}},     {Qt::Key_Apostrophe, {}}, {Qt::Key_Minus, {}},    {Qt::Key_Dollar, {}},
        {Qt::Key_Space, {}},     {Qt::Key_Tab, {}},        {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Return, {}},    {Qt::Key_Escape, {}},     {Qt::Key_Delete, {}},   {Qt::Key_Backspace, {}},
        {Qt::Key_Left, {}},      {Qt::Key_Right, Qt::ShiftModifier},               {Qt::Key_Home, {}},
        {Qt::Key_Return, Qt::ControlModifier},             {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},                  {Qt::Key_C, Qt::ControlModifier},
    };
    const char* clipboards[] = {"01:02:03:04", "garbage", "", "99999999", "\xff\xfe"};
    std::mt19937 random(4242);
    for (int step = 0; step < 1500; ++step) {
        const unsigned choice = random() % 10;
        if (choice < 7) {
            const Key& key = keys[random() % std::size(keys)];
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window_.get();
            QTest::keyClick(focus, key.key, key.modifiers);
        } else if (choice < 9) {
            const QPoint at(int(random() % 469), int(random() % 253));
            QWidget* target = window_->childAt(at);
            if (!target)
                target = window_.get();
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window_.get(), at));
        } else {
            QApplication::clipboard()->setText(QString::fromLatin1(clipboards[random() % std::size(clipboards)]));
        }
    }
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

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
