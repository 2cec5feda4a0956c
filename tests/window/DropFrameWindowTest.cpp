// The window's Drop-frame box, the notes that keep a pasted text from
// being counted silently wrong, and the copy for editing software, read
// back by the command line.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>
#include <QtTest>

#include "AccessibleInterfaces.h"
#include "DropFrame.h"
#include "Hints.h"
#include "MaskEdit.h"
#include "RadioGroup.h"
#include "TimeCodeLayout.h"
#include "TimeCodeReader.h"
#include "WindowFixture.h"
#include "main.h"

using tempirel::field::MaskEdit;
using tempirel::toolkit::RadioGroup;

namespace {

// Both notes are compared with the status bar and with the spoken text character by character, so
// a change of their wording in the window has to be made here too.
const QString SemicolonNote = QStringLiteral("Contado como non-drop; a caixa Drop-frame lê o ; como drop-frame");
const QString FrameRateNote = QStringLiteral("Para 23,976/29,97/59,94 digite 24/30/60 (non-drop) ou marque Drop-frame");

// The drop-frame count of a label, by the core's reader and conversion.
int dropFrameCount(const QString& text, int rate)
{
    // Gives the expected count without going through the window: the text is read into pieces, the
    // pieces into a label, and the label is counted at `rate`. At 30, 01:00'00;00 gives 107892.
    tempirel::core::TTimeCode label;
    const std::string utf8 = text.toStdString();
    const auto read = tempirel::core::readTimeCodeText(utf8);
    // A row with an unreadable label is a mistake in the test data, so it aborts the whole run
    // instead of failing one row. `utf8` is a named string because the message needs its
    // characters to outlive the call.
    if (!read || !tempirel::core::piecesValue(*read, label))
        qFatal("not a time code: %s", utf8.c_str());
    return tempirel::core::DropFrameToFrames(label, rate);
}

} // namespace

class DropFrameWindowTest : public WindowPerTest {
    Q_OBJECT

private slots:
    // Runs once before the tests, because several of them read names or set values through the
    // accessible interfaces.
    void initTestCase() { tempirel::window::installAccessibleInterfaces(); }
    void boxIsUncheckedOutOfTheTabChainWithItsHint();
    void altDTogglesTheBoxAndTheFieldsSeparator();
    void calculatesDropFrame_data();
    void calculatesDropFrame();
    void refusesWithTheOutputsKept_data();
    void refusesWithTheOutputsKept();
    void semicolonPastedUncheckedIsNoted_data();
    void semicolonPastedUncheckedIsNoted();
    void frameRateKeepsATextThatDoesNotFit_data();
    void frameRateKeepsATextThatDoesNotFit();
    void frameRateTypedBeyondTwoIsNoted();
    void frameRateSetThroughAccessibility_data();
    void frameRateSetThroughAccessibility();
    void semicolonNoteEndsWithTheNextCalculationOrHint();
    void notesFitTheStatusBar();
    void copyForEditing_data();
    void copyForEditing();
    void copyBeforeAnyCalculation();
    void resultMenuHasTheCopy();
    void copyReadsBackInTheCommandLine_data();
    void copyReadsBackInTheCommandLine();

private:
    QCheckBox* box() const { return child<QCheckBox>("CheckDropFrame"); }
    void calculate(const QString& rate, const QString& first, int operation, const QString& second)
    {
        setInputs(rate, first, operation, second);
        QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    }
    // The accessible name of the announcer holds the last thing said, whether a result or a note.
    // Tests of both kinds read it here, so they check what a screen reader is given and not just
    // what is drawn.
    QString spoken() const
    {
        return QAccessible::queryAccessibleInterface(child("ResultAnnouncer"))->text(QAccessible::Name);
    }
    // Pastes `clip` into a field with Ctrl+V.
    void paste(QWidget* field, const QString& clip)
    {
        // Uses the application's own clipboard, the one a field's Ctrl+V reads. The window's copy
        // for editing is observed elsewhere, in clipboard_.copied, so the tests put the text here
        // themselves before they paste it.
        QGuiApplication::clipboard()->setText(clip);
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
};

void DropFrameWindowTest::boxIsUncheckedOutOfTheTabChainWithItsHint()
{
    QVERIFY(!box()->isChecked());
    QCOMPARE(box()->text(), QStringLiteral("Drop-frame"));
    QCOMPARE(box()->parentWidget(), child("GroupBox1"));
    QCOMPARE(box()->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(box()->property(tempirel::toolkit::HintProperty).toString(),
             QStringLiteral("Drop-frame|Time codes em drop-frame, a 29,97 (30) ou 59,94 (60) frames/s; tecla Alt+D"));
    // Inside the free space of its group, clear of "Configurações".
    const QRect group = child("GroupBox1")->rect();
    // geometry() is in the parent's coordinates and the parent is GroupBox1, as checked above, so
    // the box is compared with that group's rect(), which starts at 0,0, and not with its
    // geometry().
    QVERIFY(group.contains(box()->geometry()));
    QVERIFY(!box()->geometry().intersects(child("GroupFPS")->geometry()));
    QVERIFY(!box()->geometry().intersects(child("GroupBox2")->geometry()));
    // A screen reader hears its name and its state.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box());
    QCOMPARE(accessible->role(), QAccessible::CheckBox);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Drop-frame"));
    QVERIFY(!accessible->state().checked);
    // The same interface is asked again after the change: the state has to be read live from the
    // box and not kept from the time of the first query.
    box()->setChecked(true);
    QVERIFY(accessible->state().checked);
}

void DropFrameWindowTest::altDTogglesTheBoxAndTheFieldsSeparator()
{
    auto* first = child<MaskEdit>("EditTempoI");
    auto* second = child<MaskEdit>("EditTempoF");
    first->setText("01:00:00:00");
    // The key is sent to the time field, not to the box, so it has to work as a shortcut of the
    // window. It also moves the focus to the box, although Tab never stops there; the second Alt+D
    // is therefore sent to the box.
    QTest::keyClick(first, Qt::Key_D, Qt::AltModifier);
    QVERIFY(box()->isChecked());
    QCOMPARE(QApplication::focusWidget(), box());
    QCOMPARE(first->shownText(), QStringLiteral("01:00'00;00"));
    QCOMPARE(second->shownText(), QStringLiteral("00:00'00;00"));
    QTest::keyClick(box(), Qt::Key_D, Qt::AltModifier);
    QVERIFY(!box()->isChecked());
    QCOMPARE(first->shownText(), QStringLiteral("01:00'00\"00"));
    QCOMPARE(second->shownText(), QStringLiteral("00:00'00\"00"));
    QVERIFY(errors_.shown.isEmpty());
}

void DropFrameWindowTest::calculatesDropFrame_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("announced");
    // At 30, two labels are skipped in each minute except every tenth. An hour has 60 - 6 = 54
    // such minutes, so 108000 - 2 * 54 = 107892 frames.
    QTest::newRow("an hour at 30") << "30"
                                   << "01:00'00;00" << 0 << "00:00'00;00"
                                   << "01:00'00;00"
                                   << "Resultado: 1 hora, 107892 frames, drop-frame";
    // 00:00'59;29 is frame 59 * 30 + 29 = 1799. One more is 1800, whose label is 00:01'00;02,
    // because 00 and 01 do not exist in minute 1.
    QTest::newRow("into a minute that skips") << "30"
                                              << "00:00'59;29" << 0 << "00:00'00;01"
                                              << "00:01'00;02"
                                              << "Resultado: 1 minuto e 2 frames, 1800 frames, drop-frame";
    // The tenth minute skips nothing: 00:09'59;29 is 17999 less 9 * 2, which is 17981, and the
    // next frame, 17982, is labelled ;00 and not ;02.
    QTest::newRow("into the tenth minute") << "30"
                                           << "00:09'59;29" << 0 << "00:00'00;01"
                                           << "00:10'00;00"
                                           << "Resultado: 10 minutos, 17982 frames, drop-frame";
    // At 60, four labels are skipped a minute. 00:02'00;04 is 7204 - 8 = 7196, the first frame of
    // its minute, so one less is 7195, the last of the minute before.
    QTest::newRow("back over a minute at 60")
        << "60"
        << "00:02'00;04" << 1 << "00:00'00;01"
        << "00:01'59;59"
        << "Resultado: 1 minuto, 59 segundos e 59 frames, 7195 frames, drop-frame";
    QTest::newRow("an hour at 60") << "60"
                                   << "00:59'59;59" << 0 << "00:00'00;01"
                                   << "01:00'00;00"
                                   << "Resultado: 1 hora, 215784 frames, drop-frame";
    // The sign is put before a label made from the size of the count: 01:00'00;02 is 108002 - 108
    // = 107894, and zero less that keeps the same digits. The announcement says "menos" for the
    // label and again for the frames.
    QTest::newRow("negative") << "30"
                              << "00:00'00;00" << 1 << "01:00'00;02"
                              << "-01:00'00;02"
                              << "Resultado: menos 1 hora e 2 frames, menos 107894 frames, drop-frame";
    // Hours do not wrap at 24: 20 hours are 2157840 frames, and twice that, 4315680, reads as 40
    // hours.
    QTest::newRow("past 24 hours") << "30"
                                   << "20:00'00;00" << 0 << "20:00'00;00"
                                   << "40:00'00;00"
                                   << "Resultado: 40 horas, 4315680 frames, drop-frame";
}

void DropFrameWindowTest::calculatesDropFrame()
{
    QFETCH(QString, rate);
    QFETCH(QString, first);
    QFETCH(int, operation);
    QFETCH(QString, second);
    QFETCH(QString, result);
    QFETCH(QString, announced);
    box()->setChecked(true);
    calculate(rate, first, operation, second);
    // The expected counts come from the core and not from the row, while the row's announcement
    // holds the total as literal digits. A counting error shared by the window and the core would
    // therefore still show up against the row.
    const int r = rate.toInt();
    const int a = dropFrameCount(first, r), b = dropFrameCount(second, r);
    const int total = operation == 0 ? a + b : a - b;
    // outputs() lists the count of the first time code, the count of the second, the result's
    // label and the total count, in that order. For the first row that is 107892, 0, 01:00'00;00
    // and 107892.
    QCOMPARE(outputs(), QStringList({QString::number(a), QString::number(b), result, QString::number(total)}));
    // The core must write the same label for the same total, so that the window's text and the
    // core's window layout cannot drift apart.
    QCOMPARE(QString::fromStdString(tempirel::core::dropFrameText(total, r, tempirel::core::WindowDropFrameLayout)),
             result);
    QCOMPARE(spoken(), announced);
    QVERIFY(errors_.shown.isEmpty());
}

void DropFrameWindowTest::refusesWithTheOutputsKept_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("error");
    const QString skips = QStringLiteral("no início de cada minuto que não é múltiplo de dez.");
    // Minute 1 is not a multiple of ten, so at 30 it has no frames 00 and 01. The rows put a bad
    // label in either field, because the message names which of the two was refused.
    QTest::newRow("skipped 00 at 30") << "30"
                                      << "00:01'00;00"
                                      << "00:00'00;00"
                                      << "O primeiro time code, 00:01'00;00, não é um rótulo drop-frame: o drop-frame "
                                         "pula os frames 00 a 01 " +
                                             skips;
    QTest::newRow("skipped 01 at 30") << "30"
                                      << "00:00'00;00"
                                      << "00:01'00;01"
                                      << "O segundo time code, 00:01'00;01, não é um rótulo drop-frame: o drop-frame "
                                         "pula os frames 00 a 01 " +
                                             skips;
    // At 60 the skipped range grows to 00 to 03, so frame 03, a good label at 30, is refused here;
    // the message has to follow the rate.
    QTest::newRow("skipped 03 at 60") << "60"
                                      << "00:02'00;03"
                                      << "00:00'00;00"
                                      << "O primeiro time code, 00:02'00;03, não é um rótulo drop-frame: o drop-frame "
                                         "pula os frames 00 a 03 " +
                                             skips;
    QTest::newRow("minutes")
        << "30"
        << "00:75'00;00"
        << "00:00'00;00"
        << "O primeiro time code, 00:75'00;00, não é um rótulo drop-frame: os minutos passam de 59.";
    // The highest frame is the rate less one, so 45 is refused at 30, although it would be a valid
    // frame at 60.
    QTest::newRow("frames") << "30"
                            << "00:00'00;45"
                            << "00:00'00;00"
                            << "O primeiro time code, 00:00'00;45, não é um rótulo drop-frame: os frames passam de 29.";
    // Both labels are zero and break no rule, so the refusal can come only from the rate.
    QTest::newRow("rate 25") << "25"
                             << "00:00'00;00"
                             << "00:00'00;00"
                             << "Drop-frame só existe a 30 (29,97) ou 60 (59,94) frames/s, não a 25.";
}

void DropFrameWindowTest::refusesWithTheOutputsKept()
{
    QFETCH(QString, rate);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, error);
    calculate("30", "00:01:00:00", 0, "00:00:00:00"); // non-drop, for outputs to keep
    const QStringList before = outputs();
    QCOMPARE(before, QStringList({"1800", "0", "00:01'00\"00", "1800"}));
    box()->setChecked(true);
    calculate(rate, first, 0, second);
    // Exactly one message is expected, written here as title, bar and text. The calculation before
    // it was accepted, so nothing else may be in the list.
    QCOMPARE(errors_.shown, QStringList("Tempirel|" + error));
    QCOMPARE(outputs(), before);
    // The copy is still of the result shown.
    QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard_.copied, QStringList("00:01:00:00"));
}

void DropFrameWindowTest::semicolonPastedUncheckedIsNoted_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<bool>("noted");
    // The rate stays at the 30 the window starts with: an hour is 3600 * 30 = 108000 frames
    // without drop-frame and 107892 with it. That gap of 108 frames is what the note warns about.
    QTest::newRow("unchecked, editing form") << false << "01:00:00;00"
                                             << "108000" << true;
    QTest::newRow("unchecked, all ';'") << false << "01;00;00;00"
                                        << "108000" << true;
    QTest::newRow("unchecked, no ';'") << false << "01:00:00:00"
                                       << "108000" << false;
    QTest::newRow("checked") << true << "01:00:00;00"
                             << "107892" << false;
}

void DropFrameWindowTest::semicolonPastedUncheckedIsNoted()
{
    QFETCH(bool, checked);
    QFETCH(QString, clip);
    QFETCH(QString, frames);
    QFETCH(bool, noted);
    box()->setChecked(checked);
    auto* status = child<QStatusBar>("StatusBar1");
    const QString before = status->currentMessage();
    paste(child("EditTempoI"), clip);
    // Where no note is due, the message must be the one from before the paste, so a plain paste
    // may not clear the bar either.
    QCOMPARE(status->currentMessage(), noted ? SemicolonNote : before);
    if (noted)
        QCOMPARE(spoken(), SemicolonNote);
    // Never switched by itself.
    QCOMPARE(box()->isChecked(), checked);
    QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(child<QLabel>("TotalFr1")->text(), frames);
}

void DropFrameWindowTest::frameRateKeepsATextThatDoesNotFit_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<bool>("selected"); // the rate's text selected first
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("noted");
    // Keeping just the first two characters would leave 29, which is a valid rate and would count
    // wrong without a word. The paste is therefore refused whole and the field still reads 30.
    QTest::newRow("29.97 over the rate") << "29.97" << true << "30" << true;
    QTest::newRow("59,94 at the end") << "59,94" << false << "30" << true;
    QTest::newRow("two characters over the rate") << "25" << true << "25" << false;
    // What counts is the length of the result, not of the pasted text: one character after 30
    // would make three, so it is refused, while two characters over the selected 30 fit.
    QTest::newRow("one more at the end") << "5" << false << "30" << true;
}

void DropFrameWindowTest::frameRateKeepsATextThatDoesNotFit()
{
    QFETCH(QString, clip);
    QFETCH(bool, selected);
    QFETCH(QString, kept);
    QFETCH(bool, noted);
    auto* fps = child<QLineEdit>("EditFPS");
    QTest::mouseClick(fps, Qt::LeftButton);
    if (selected)
        fps->selectAll();
    else
        fps->end(false);
    auto* status = child<QStatusBar>("StatusBar1");
    // Read after the click and the selection, so that the comparison below sees only what the
    // paste did to the message.
    const QString before = status->currentMessage();
    QGuiApplication::clipboard()->setText(clip);
    QTest::keyClick(fps, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(fps->text(), kept);
    QCOMPARE(status->currentMessage(), noted ? FrameRateNote : before);
    if (noted)
        QCOMPARE(spoken(), FrameRateNote);
}

void DropFrameWindowTest::frameRateTypedBeyondTwoIsNoted()
{
    auto* fps = child<QLineEdit>("EditFPS");
    auto* status = child<QStatusBar>("StatusBar1");
    QTest::mouseClick(fps, Qt::LeftButton);
    fps->selectAll();
    QTest::keyClicks(fps, "ab");
    // Two characters are taken as before, and "=" refuses them as before.
    QCOMPARE(fps->text(), QStringLiteral("ab"));
    // Two characters fit, whatever they are, so there is no note; that they are no number comes
    // out only when the calculation reads the rate.
    QVERIFY(status->currentMessage() != FrameRateNote);
    QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(errors_.shown, QStringList("Tempirel|'ab' is not a valid integer value."));
    fps->selectAll();
    // Typing differs from pasting: each key arrives alone, so "2" and "9" are taken before
    // anything is too long. The point is the third character and brings the note, with 29 left in
    // the field.
    QTest::keyClicks(fps, "29.97");
    QCOMPARE(fps->text(), QStringLiteral("29"));
    QCOMPARE(status->currentMessage(), FrameRateNote);
    QCOMPARE(spoken(), FrameRateNote);
}

// As a screen reader's or a test tool's text edit reaches the rate (AT-SPI's
// SetTextContents replaces the whole text, InsertText puts text at an
// offset): a text that does not fit is refused whole with the note, as a
// paste is, and "=" calculates at the rate kept.
void DropFrameWindowTest::frameRateSetThroughAccessibility_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("noted");
    // The first time code is one second long, so its frame count equals the rate used: 30 shows
    // that the old rate was kept, 25 or 60 that the new one was taken.
    QTest::addColumn<QString>("frames"); // of 00:00:01:00 + 00:00:00:00
    QTest::newRow("replaced by 29.97") << "replace"
                                       << "29.97"
                                       << "30" << true << "30";
    QTest::newRow("value 59,94") << "value"
                                 << "59,94"
                                 << "30" << true << "30";
    QTest::newRow("5 inserted at the end") << "insert"
                                           << "5"
                                           << "30" << true << "30";
    QTest::newRow("replaced by 25") << "replace"
                                    << "25"
                                    << "25" << false << "25";
    QTest::newRow("value 60") << "value"
                              << "60"
                              << "60" << false << "60";
}

void DropFrameWindowTest::frameRateSetThroughAccessibility()
{
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QFETCH(bool, noted);
    QFETCH(QString, frames);
    setInputs(QStringLiteral("30"), QStringLiteral("00:00:01:00"), 0, QStringLiteral("00:00:00:00"));
    auto* fps = child<QLineEdit>("EditFPS");
    auto* status = child<QStatusBar>("StatusBar1");
    const QString before = status->currentMessage();
    QAccessibleInterface* rate = QAccessible::queryAccessibleInterface(fps);
    // Checked first, because the calls below go straight through these pointers: a field without
    // an editable text interface would crash the test instead of failing it.
    QVERIFY(rate && rate->editableTextInterface());
    // With 30 in the field this is 2. "replace" covers the range from 0 to 2, the whole text, and
    // "insert" puts the text at offset 2, which would make 305.
    const int length = rate->textInterface()->characterCount();
    if (how == "replace")
        rate->editableTextInterface()->replaceText(0, length, text);
    else if (how == "insert")
        rate->editableTextInterface()->insertText(length, text);
    else
        rate->setText(QAccessible::Value, text);
    QCOMPARE(fps->text(), kept);
    QCOMPARE(status->currentMessage(), noted ? FrameRateNote : before);
    if (noted)
        QCOMPARE(spoken(), FrameRateNote);
    QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    // The refused text must not reach the calculation: the rate kept in the field is a valid one,
    // so no error may appear.
    QCOMPARE(errors_.shown, QStringList());
    QCOMPARE(child<QLabel>("TotalFr1")->text(), frames);
}

// The note on a pasted ';' is about the fields as pasted: the next
// calculation, or a new hint, takes it away; a plain paste leaves it.
void DropFrameWindowTest::semicolonNoteEndsWithTheNextCalculationOrHint()
{
    auto* status = child<QStatusBar>("StatusBar1");
    paste(child("EditTempoI"), QStringLiteral("00:01:00;02"));
    QCOMPARE(status->currentMessage(), SemicolonNote);
    paste(child("EditTempoF"), QStringLiteral("00:00:01:00"));
    QCOMPARE(status->currentMessage(), SemicolonNote);
    QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    // 60 * 30 + 2 = 1802 is the count without drop-frame, so the ';' had no effect, just as the
    // note said; read as drop-frame, the same label would be 1800.
    QCOMPARE(child<QLabel>("TotalFr1")->text(), QStringLiteral("1802"));
    QCOMPARE(status->currentMessage(), QString());
    // A failed calculation ends it too.
    paste(child("EditTempoI"), QStringLiteral("00:01:00;02"));
    QCOMPARE(status->currentMessage(), SemicolonNote);
    child<QLineEdit>("EditFPS")->setText(QStringLiteral("ab"));
    QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(errors_.shown, QStringList("Tempirel|'ab' is not a valid integer value."));
    QVERIFY(status->currentMessage() != SemicolonNote);
    // A hint that comes after it takes its place, and a calculation then
    // leaves the hint of the control under the pointer.
    child<QLineEdit>("EditFPS")->setText(QStringLiteral("30"));
    paste(child("EditTempoI"), QStringLiteral("00:01:00;02"));
    QCOMPARE(status->currentMessage(), SemicolonNote);
    QTest::mouseMove(child("ButCalc"));
    // The hint comes through the event loop after the pointer has moved, so the comparison is
    // repeated until it holds or times out.
    QTRY_COMPARE(status->currentMessage(), QStringLiteral("Calcular o resultado"));
    // The pointer is still over the button. The new note covers the button's hint, and when the
    // calculation ends the note, that hint has to come back instead of an empty bar.
    paste(child("EditTempoI"), QStringLiteral("00:01:00;02"));
    QCOMPARE(status->currentMessage(), SemicolonNote);
    QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(status->currentMessage(), QStringLiteral("Calcular o resultado"));
    // The frame rate's note is not the pasted ';' one: it stays.
    child<QLineEdit>("EditFPS")->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("29.97"));
    QTest::keyClick(child("EditFPS"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(status->currentMessage(), FrameRateNote);
    QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(status->currentMessage(), FrameRateNote);
}

void DropFrameWindowTest::notesFitTheStatusBar()
{
    // Shown whole at the bar's font, which the longest hint chose.
    auto* status = child<QStatusBar>("StatusBar1");
    // The text is measured in the bar's own font and must leave at least 12 pixels of the bar's
    // width free. A longer wording fails here before it is cut off on the screen.
    for (const QString& note : {SemicolonNote, FrameRateNote})
        QVERIFY2(status->fontMetrics().horizontalAdvance(note) <= status->width() - 12, qPrintable(note));
}

void DropFrameWindowTest::copyForEditing_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("copied");
    // The result field would show this with its own marks, as 01:00'10"05; the copy uses colons
    // throughout, and a ';' before the frames only for a drop-frame result.
    QTest::newRow("non-drop") << false << "01:00:00:00" << 0 << "00:00:10:05"
                              << "01:00:10:05";
    QTest::newRow("drop-frame") << true << "00:59:59;29" << 0 << "00:00:00;01"
                                << "01:00:00;00";
    QTest::newRow("non-drop, negative") << false << "00:00:00:00" << 1 << "00:00:01:15"
                                        << "-00:00:01:15";
    QTest::newRow("drop-frame, past 24 hours") << true << "20:00:00;00" << 0 << "20:00:00;00"
                                               << "40:00:00;00";
}

void DropFrameWindowTest::copyForEditing()
{
    QFETCH(bool, checked);
    QFETCH(QString, first);
    QFETCH(int, operation);
    QFETCH(QString, second);
    QFETCH(QString, copied);
    box()->setChecked(checked);
    calculate("30", first, operation, second);
    // The box's state when the result was written counts, not the one now.
    box()->setChecked(!checked);
    // Sent to an input field, so the shortcut must work away from the result. The box now has the
    // opposite state, and the separator in the copy must still be the one of the calculation.
    QTest::keyClick(child("EditTempoF"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard_.copied, QStringList(copied));
    // Ctrl+C in the result copies its own text, as before.
    auto* result = child<QLineEdit>("EditResultado");
    result->setFocus(Qt::OtherFocusReason);
    result->selectAll();
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), result->text());
    // The plain copy went to the application's clipboard alone; the list must still hold just the
    // one copy for editing.
    QCOMPARE(clipboard_.copied, QStringList(copied));
    if (copied.startsWith('-'))
        return; // a field takes no sign
    // The copy pastes back into a field and counts the same.
    const QString frames = child<QLabel>("TotalFr3")->text();
    // The box goes back to the state of the calculation, because a label means another count in
    // the other mode. With zero as the second time code, the first count alone must equal the
    // earlier total.
    box()->setChecked(checked);
    paste(child("EditTempoI"), copied);
    child<MaskEdit>("EditTempoF")->setText("00000000");
    QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(child<QLabel>("TotalFr1")->text(), frames);
    QCOMPARE(child<QLineEdit>("EditResultado")->text(), result->text());
}

void DropFrameWindowTest::copyBeforeAnyCalculation()
{
    // The shown result, from wherever the focus is: no control takes the key.
    QStringList expected;
    // The list of copies grows by one with every key, so `expected` grows in step. A control that
    // swallowed the key, or a key that copied twice, would fail at that control, whose name is the
    // message.
    for (const char* focus : {"EditTempoI", "EditTempoF", "EditFPS", "EditResultado", "CheckDropFrame", "ButCalc"}) {
        child(focus)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        expected << "00:00:00:00";
        QVERIFY2(clipboard_.copied == expected, focus);
    }
}

void DropFrameWindowTest::resultMenuHasTheCopy()
{
    // The menu is held until the test ends, since `copy` is a bare pointer taken from its actions.
    // The copy has to stay the last action, as that is how it is found here.
    const std::unique_ptr<QMenu> menu = window_->createResultMenu();
    QAction* copy = menu->actions().constLast();
    QCOMPARE(copy->text(), QStringLiteral("Copiar para edição"));
    QCOMPARE(copy->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    box()->setChecked(true);
    calculate("30", "01:00:00;00", 0, "00:00:00;00");
    // The menu was made before the calculation, so the action must take the result at the moment
    // it is triggered and not when the menu is built.
    copy->trigger();
    QCOMPARE(clipboard_.copied, QStringList("01:00:00;00"));
}

void DropFrameWindowTest::copyReadsBackInTheCommandLine_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // At 30 the sum is 01:02:13:09, which is 3733 * 30 + 9 = 111999 frames.
    QTest::newRow("non-drop") << false << "01:02:03:04"
                              << "00:00:10:05";
    // 107891 + 16184 = 124075 frames, which reads 01:08:59;29. Read without drop-frame, that label
    // would be 124199, so a command that missed the mode could not agree with the window.
    QTest::newRow("drop-frame") << true << "00:59:59;29"
                                << "00:09:00;02";
}

void DropFrameWindowTest::copyReadsBackInTheCommandLine()
{
    QFETCH(bool, checked);
    QFETCH(QString, first);
    QFETCH(QString, second);
    box()->setChecked(checked);
    calculate("30", first, 0, second);
    QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard_.copied.size(), 1);
    const QString copy = clipboard_.copied.first();
    const QString frames = child<QLabel>("TotalFr3")->text();
    // The command line writes a label as the window does, a drop-frame one
    // in the editing form.
    const QString label = checked ? copy : child<QLineEdit>("EditResultado")->text();
    QStringList mode{"--fps", "30", "--frames"};
    if (checked)
        mode << "--drop-frame";

    // --calc: the copy plus nothing is the same count and the same label.
    QProcess calc;
    // Run as a separate process from the path the build defines, so the program's own parsing and
    // printing are tested. If it cannot start or does not end in time, waitForFinished() returns
    // false and the test stops there.
    calc.start(QStringLiteral(TEMPIREL_COMMAND), QStringList{"--calc", copy, "+", "00:00:00:00"} + mode);
    QVERIFY(calc.waitForFinished());
    QCOMPARE(calc.exitCode(), 0);
    // The output ends with a newline, and the empty part after it has to go, or constLast() would
    // not be the last printed line. Adding zero makes the first line, the count of the copy, equal
    // to the last, the total.
    const QStringList lines = QString::fromUtf8(calc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), frames);
    QVERIFY2(lines.contains(label) && lines.constLast() == frames, qPrintable(lines.join(' ')));

    // --sum: the copy as a line of its input.
    QProcess sum;
    sum.start(QStringLiteral(TEMPIREL_COMMAND), QStringList{"--sum"} + mode);
    QVERIFY(sum.waitForStarted());
    sum.write((copy + '\n').toUtf8());
    // Closing the channel gives the command the end of its input; without it, a program that reads
    // until the end would go on waiting and waitForFinished() would time out.
    sum.closeWriteChannel();
    QVERIFY(sum.waitForFinished());
    QCOMPARE(sum.exitCode(), 0);
    const QString total = QString::fromUtf8(sum.readAllStandardOutput());
    QVERIFY2(total.contains(label) && total.contains(frames), qPrintable(total));
}

// Creates a full QApplication, which the widgets, the clipboard and the simulated keys need.
QTEST_MAIN(DropFrameWindowTest)
#include "DropFrameWindowTest.moc"
