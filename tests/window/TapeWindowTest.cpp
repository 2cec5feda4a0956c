// The tape of calculations, driven through the real window on the offscreen
// platform, with a recording clipboard and a stand-in save dialog.

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "AccessibleInterfaces.h"
#include "Hints.h"
#include "MaskEdit.h"
#include "RadioGroup.h"
#include "TapeWindow.h"
#include "Translation.h"
#include "WindowFixture.h"
#include "main.h"

using namespace tempirel::field;
using namespace tempirel::toolkit;
using namespace tempirel::window;

class TapeWindowTest : public WindowPerTest {
    Q_OBJECT

private slots:
    // QtTest calls this slot once before the tests, so the interfaces are installed before
    // rowsReadAsWords() queries the list.
    void initTestCase() { installAccessibleInterfaces(); }
    void buttonInOutros();
    void ctrlHOpensAndCloses();
    void buttonAndEscape();
    void successfulCalculationsAddRows();
    void rowsReadAsWords();
    void totalForEachRate();
    void dropFrameRows();
    void copySelectedRows();
    void saveReadsBackAsTheTotal();
    void saveRefusedOrFailedLosesNothing();
    void clearEmptiesTheTape();
    void keyboardAlone();
    void ctrlEnterChoosesTheNewestRowAlone();
    void inEnglish();
    void keptFromOneStartToTheNext();
    void keptTapeReadAfterTheFirstPaint();
    void keptFileThatCannotBeReadAsAWhole_data();
    void keptFileThatCannotBeReadAsAWhole();
    void rowsNotKeptAreSaidOnce();
    void copyForEditingSaysWhatItCopied();

private:
    // Calculates as the user does, with the "=" button.
    void calculate(const QString& rate, const QString& first, int operation, const QString& second)
    {
        // The operation is an index: 0 adds, 1 subtracts, 2 multiplies and 3 divides. A failed
        // calculation does not stop the helper, so the caller has to check errors_.
        setInputs(rate, first, operation, second);
        QTest::mouseClick(child("ButCalc"), Qt::LeftButton);
    }
    TapeWindow* openTape()
    {
        // The tape must be closed when this is called. Ctrl+H toggles it, so with the tape open
        // the key would close it and the wait for the active window would end in qFatal.
        return openTape([this] { QTest::keyClick(window_.get(), Qt::Key_H, Qt::ControlModifier); });
    }
    // Takes the way of opening as a callable, so the shortcut and the button share the same wait.
    // It must return a pointer, which rules out QVERIFY, as that macro leaves the function with a
    // bare return; qFatal ends the whole run instead.
    template <class Open>
    TapeWindow* openTape(Open open)
    {
        open();
        // Looked up only after open() has run, since on the first opening there is no TapeWindow
        // to find before that.
        auto* tape = child<TapeWindow>("TapeWindow");
        // The window, not the calculator beside it, as the active one: Qt
        // counts a window active while its parent is.
        if (!QTest::qWaitFor([tape] { return QApplication::activeWindow() == tape; }))
            qFatal("the tape did not become the active window");
        return tape;
    }
    // Found anew on each call and not stored, because startAgain() replaces the window and a
    // stored pointer would be left dangling.
    QListView* rows() const { return child<QListView>("TapeRows"); }
    int rowCount() const { return rows()->model()->rowCount(); }
    // Column 0 carries the whole line of text, so one index is enough for a row.
    QModelIndex row(int i) const { return rows()->model()->index(i, 0); }
    // The role picks the form: the default gives the row as written, Qt::AccessibleTextRole gives
    // it in words.
    QString rowData(int i, int role = Qt::DisplayRole) const { return row(i).data(role).toString(); }
    QStringList rowTexts() const
    {
        QStringList texts;
        for (int i = 0; i < rowCount(); ++i)
            texts << rowData(i);
        return texts;
    }
    QList<int> selectedRows() const
    {
        // The order is the one the selection model gives, which need not be the tape's. The tests
        // therefore compare this only with lists of one row.
        QList<int> selected;
        for (const QModelIndex& index : rows()->selectionModel()->selectedRows())
            selected << index.row();
        return selected;
    }
    // Select adds to what is already chosen and clears nothing, so two calls choose two rows. Call
    // clearSelection() first to start from none; opening the tape already chooses the newest row.
    void select(int i) const { rows()->selectionModel()->select(row(i), QItemSelectionModel::Select); }
    QString total() const { return child<QLabel>("TapeTotal")->text(); }
    QString status() const { return child<QLabel>("TapeStatus")->text(); }
    QString keptPath(const QString& name = QStringLiteral("tape.txt")) const
    {
        // The default name is the main kept file. Tests pass another name for the "tape-*.txt"
        // files that can appear beside it.
        return QDir(stateFolder_->path()).filePath(name);
    }
    QByteArray kept(const QString& name = QStringLiteral("tape.txt")) const
    {
        QFile file(keptPath(name));
        // A file that cannot be opened gives a marker text and not empty bytes, so a comparison
        // that fails tells a missing file from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    // The program started again with the tape kept so far, past its first
    // paint, when it reads the kept file.
    void startAgain()
    {
        showWindow(true);
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // The second pass gives work that was queued during the first one its turn, so the reading
        // that waits for the paint can finish before the caller looks.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

void TapeWindowTest::buttonInOutros()
{
    auto* button = child<QPushButton>("ButFita");
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("GroupBox1"));
    // The position is relative to GroupBox1, the parent checked just above.
    QCOMPARE(button->geometry(), QRect(104, 38, 45, 20));
    QCOMPARE(button->text(), QStringLiteral("Fita"));
    // The hint holds a short text and a long one, parted by a bar. The long part is also the
    // accessible description, so the two must change together.
    QCOMPARE(button->property(HintProperty).toString(),
             QStringLiteral("Fita|Abrir e fechar a fita de cálculos; tecla Ctrl+H"));
    QCOMPARE(button->accessibleDescription(), QStringLiteral("Abrir e fechar a fita de cálculos; tecla Ctrl+H"));
    // Without focus of its own, the button leaves the keyboard in the time code field when
    // clicked; buttonAndEscape() relies on this.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    // Inside "Outros", clear of "Configurações" and "Sobre".
    QVERIFY(button->parentWidget()->rect().contains(button->geometry()));
    // geometry() is relative to a widget's own parent, so this comparison has meaning as long as
    // both groups sit in the same parent as the button.
    for (const char* group : {"GroupFPS", "GroupBox2"})
        QVERIFY(!child(group)->geometry().intersects(button->geometry()));
    // Not made until it is first shown.
    QVERIFY(!window_->findChild<TapeWindow*>());
}

void TapeWindowTest::ctrlHOpensAndCloses()
{
    TapeWindow* tape = openTape();
    QCOMPARE(tape->windowTitle(), QStringLiteral("Fita"));
    // The tape is found as a child of the calculator and is still a top-level window of its own.
    QVERIFY(tape->isWindow());
    QCOMPARE(QApplication::focusWidget(), rows());
    // Sent to the list and not to the calculator: the shortcut has to work from inside the tape as
    // well.
    QTest::keyClick(rows(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!tape->isVisible());
    // Activation arrives through the event loop after the tape has closed, so the check is retried
    // and not made just once.
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    // And again, the same window, on the newest row whatever had the
    // keyboard when it closed.
    calculate("30", "00:00'01\"00", 0, "00:00'00\"00");
    calculate("30", "00:00'02\"00", 0, "00:00'00\"00");
    // Compares pointers: closing only hides the tape, and opening it again must not make a second
    // one.
    QCOMPARE(openTape(), tape);
    QCOMPARE(QApplication::focusWidget(), rows());
    // Up moves from row 1 to row 0, and two Tabs go past the totals to the copy button. The tape
    // is then closed with both row and focus away from where it must open next.
    QTest::keyClick(rows(), Qt::Key_Up);
    QTest::keyClick(rows(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TapeCopy"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!tape->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QCOMPARE(openTape(), tape);
    QCOMPARE(QApplication::focusWidget(), rows());
    QCOMPARE(rows()->currentIndex().row(), 1);
    QCOMPARE(selectedRows(), QList<int>{1});
    // With the tape still open, the same key in the calculator closes it too.
    QTest::keyClick(window_.get(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(!tape->isVisible());
    QVERIFY(errors_.shown.isEmpty());
}

void TapeWindowTest::buttonAndEscape()
{
    TapeWindow* tape = openTape([this] { QTest::mouseClick(child("ButFita"), Qt::LeftButton); });
    QCOMPARE(QApplication::activeWindow(), tape);
    // The click took no focus from the time code field.
    QCOMPARE(window_->focusWidget(), child("EditTempoI"));
    QTest::keyClick(rows(), Qt::Key_Escape);
    QVERIFY(!tape->isVisible());
}

void TapeWindowTest::successfulCalculationsAddRows()
{
    // Rows are kept while the tape is closed, and shown when it opens.
    calculate("30", "00:01'00\"00", 0, "00:00'30\"00");
    calculate("30", "00:01'00\"00", 3, "00:00'00\"00"); // division by zero
    QCOMPARE(errors_.shown, QStringList{"Tempirel|Division by zero."});
    openTape();
    // At 30 frames/s one minute is 60 x 30 = 1800 frames and 30 seconds are 900, which makes 2700.
    // The failed division has left no row.
    QCOMPARE(rowTexts(), QStringList{"00:01'00\"00 + 00:00'30\"00 = 00:01'30\"00   (1800 + 900 = 2700 frames; 30 "
                                     "frames/s)"});
    QCOMPARE(total(), QStringLiteral("Total: 00:01'30\"00   (2700 frames; 30 frames/s)"));
    // Added while it is open; a failure adds nothing.
    calculate("30", "00:00'01\"15", 1, "00:00'03\"00");
    // A rate that is not a number fails as well, which makes the second error box.
    calculate("ab", "00:00'01\"15", 0, "00:00'03\"00");
    QCOMPARE(errors_.shown.size(), 2);
    QCOMPARE(rowTexts().size(), 2);
    // 1 second and 15 frames are 45 frames, less 90 gives -45, written with one sign in front of
    // the whole time code.
    QCOMPARE(rowTexts().last(), QStringLiteral("00:00'01\"15 - 00:00'03\"00 = -00:00'01\"15   (45 - 90 = -45 frames; "
                                               "30 frames/s)"));
    // The negative row is taken off the sum: 2700 - 45 = 2655 frames, or 88 seconds and 15 frames.
    QCOMPARE(total(), QStringLiteral("Total: 00:01'28\"15   (2655 frames; 30 frames/s)"));
}

void TapeWindowTest::rowsReadAsWords()
{
    calculate("30", "00:01'00\"00", 0, "00:00'30\"00");
    calculate("25", "00:00'01\"00", 2, "00:00'00\"02");
    openTape();
    const auto name = [this](int i) { return rowData(i, Qt::AccessibleTextRole); };
    // Units that are zero are left out of the words, and "e" joins the last two that remain.
    QCOMPARE(name(0), QStringLiteral("1 minuto mais 30 segundos; Resultado: 1 minuto e 30 segundos, "
                                     "2700 frames; 30 frames por segundo"));
    // The second operand is a count of frames here: 25 x 2 = 50 frames, which is 2 seconds at 25
    // frames/s.
    QCOMPARE(name(1), QStringLiteral("1 segundo vezes 2 frames; Resultado: 2 segundos, 50 frames; 25 "
                                     "frames por segundo"));
    // As written too, for a braille display.
    QCOMPARE(rowData(0, Qt::AccessibleDescriptionRole), rowData(0));
    // What assistive technology is told of the focused row.
    rows()->setCurrentIndex(row(0));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(rows());
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Cálculos"));
    bool found = false;
    // Searches the children by name and description together and does not count on a row's index
    // among them. It stops at the first match.
    for (int i = 0; i < list->childCount() && !found; ++i)
        found = list->child(i)->text(QAccessible::Name) == name(0) &&
                list->child(i)->text(QAccessible::Description) == rowData(0);
    QVERIFY(found);
    // The totals, too, in words, one for each rate.
    QCOMPARE(child<QLabel>("TapeTotal")->accessibleName(),
             QStringLiteral("Totais: 30 frames por segundo: 1 minuto e 30 segundos, 2700 frames; 25 frames por "
                            "segundo: 2 segundos, 50 frames"));
}

void TapeWindowTest::totalForEachRate()
{
    openTape();
    QCOMPARE(total(), QStringLiteral("Total: nenhum cálculo na fita"));
    calculate("30", "00:00'01\"00", 0, "00:00'00\"00");
    calculate("25", "00:00'01\"00", 0, "00:00'00\"00");
    // A 30 frames/s row after one at 25 still joins the earlier sum, 30 + 15 = 45 frames. The
    // rates stand in the order in which they first appear on the tape.
    calculate("30", "00:00'00\"15", 0, "00:00'00\"00");
    QCOMPARE(total(), QStringLiteral("Totais: 30 frames/s: 00:00'01\"15 (45 frames); 25 frames/s: 00:00'01\"00 (25 "
                                     "frames)"));
    // The question box answers yes unless a test sets it otherwise, so this click does empty the
    // tape.
    child<QPushButton>("TapeClear")->click();
    // A rate of -1 calculates without an error and adds a row, but its result cannot be totalled.
    calculate("-1", "00:00'00\"05", 0, "00:00'00\"00");
    QCOMPARE(total(), QStringLiteral("Total: resultados a -1 frames/s não são somados (só a 1 frame/s ou mais)"));
    child<QPushButton>("TapeClear")->click();
    // 99:59'59"98 at 99 frames/s is 35639999 frames, and 60 times that is 2138399940, just under
    // the signed 32-bit limit of 2147483647. Each row fits by itself; only the sum of the two goes
    // past it.
    calculate("99", "99:59'59\"98", 2, "00:00'00\"60");
    calculate("99", "99:59'59\"98", 2, "00:00'00\"60");
    QCOMPARE(total(), QStringLiteral("Total: a soma passa do limite de 32 bits"));
}

void TapeWindowTest::dropFrameRows()
{
    QTemporaryDir folder;
    saveDialog_.path = folder.filePath(QStringLiteral("df.txt"));
    child<QCheckBox>("CheckDropFrame")->setChecked(true);
    // Drop-frame skips two frame numbers a minute except in each tenth minute. An hour is 108000 -
    // 2 x 54 = 107892 frames, and 00:01'00;02 is 1802 - 2 = 1800, the first number that exists in
    // minute 1.
    calculate("30", "01:00'00;00", 0, "00:01'00;02");
    // Ten minutes skip numbers in nine of them: 18000 - 18 = 17982 frames.
    calculate("30", "00:00'00;00", 1, "00:10'00;00");
    QCOMPARE(errors_.shown, QStringList());
    openTape();
    QCOMPARE(rowTexts(), QStringList({"01:00'00;00 + 00:01'00;02 = 01:01'00;02   (107892 + 1800 = 109692 frames; 30 "
                                      "frames/s, drop-frame)",
                                      "00:00'00;00 - 00:10'00;00 = -00:10'00;00   (0 - 17982 = -17982 frames; 30 "
                                      "frames/s, drop-frame)"}));
    QCOMPARE(rowData(1, Qt::AccessibleTextRole),
             QStringLiteral("zero menos 10 minutos; Resultado: menos 10 minutos, menos 17982 frames, drop-frame; 30 "
                            "frames por segundo"));
    // 109692 - 17982 = 91710 frames. Read back as a time code, 51 minutes have 46 that skip: 91802
    // - 92 = 91710.
    QCOMPARE(total(), QStringLiteral("Total: 00:51'00;02   (91710 frames; 30 frames/s, drop-frame)"));
    child<QPushButton>("TapeSave")->click();
    QFile file(saveDialog_.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first line carries the options the sum needs, drop-frame among them, and each result
    // keeps the semicolon before its frames.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("# tempirel --sum --fps 30 --drop-frame\n01:01:00;02\n-00:10:00;00\n"));
    // A non-drop row at the same rate is not added to drop-frame ones.
    child<QCheckBox>("CheckDropFrame")->setChecked(false);
    // The earlier rows stay drop-frame after the box is cleared, so the totals are split by rate
    // and by this setting, not by rate alone.
    calculate("30", "00:00'01\"00", 0, "00:00'00\"00");
    QCOMPARE(total(), QStringLiteral("Totais: 30 frames/s, drop-frame: 00:51'00;02 (91710 frames); 30 frames/s: "
                                     "00:00'01\"00 (30 frames)"));
}

void TapeWindowTest::copySelectedRows()
{
    calculate("30", "00:01'00\"00", 0, "00:00'30\"00");
    calculate("25", "00:00'01\"00", 1, "00:00'02\"12");
    calculate("30", "00:00'00\"01", 0, "00:00'00\"01");
    openTape();
    // The fields are parted by tabs: first operand, sign, second operand, result, the three frame
    // counts, rate and NDF. Each row ends with a line feed, so several rows can be joined as they
    // are.
    const QString first = "00:01'00\"00\t+\t00:00'30\"00\t00:01'30\"00\t1800\t900\t2700\t30\tNDF\n";
    const QString third = "00:00'00\"01\t+\t00:00'00\"01\t00:00'00\"02\t1\t1\t2\t30\tNDF\n";
    // Selected last to first, copied in the tape's order.
    select(2);
    select(0);
    QTest::keyClick(rows(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard_.copied, QStringList{first + third});
    QCOMPARE(child<QLabel>("TapeStatus")->text(), QStringLiteral("Copiado: 2 linhas"));
    // select() only adds, so rows 0 and 2 have to be dropped before row 1 is chosen alone.
    rows()->clearSelection();
    select(1);
    child<QPushButton>("TapeCopy")->click();
    // At 25 frames/s, 2 seconds and 12 frames are 62 frames, and 25 - 62 = -37, or minus 1 second
    // and 12 frames.
    QCOMPARE(clipboard_.copied.last(),
             QStringLiteral("00:00'01\"00\t-\t00:00'02\"12\t-00:00'01\"12\t25\t62\t-37\t25\tNDF\n"));
    // Nothing selected: the clipboard is left as it is.
    rows()->clearSelection();
    child<QPushButton>("TapeCopy")->click();
    QCOMPARE(clipboard_.copied.size(), 2);
}

void TapeWindowTest::saveReadsBackAsTheTotal()
{
    // The folder and what was saved in it are deleted when this object goes out of scope.
    QTemporaryDir folder;
    saveDialog_.path = folder.filePath(QStringLiteral("clipes.txt"));
    calculate("30", "00:01'00\"00", 0, "00:00'30\"00");
    calculate("30", "00:00'01\"15", 1, "00:00'03\"00");
    openTape();
    QTest::keyClick(rows(), Qt::Key_S, Qt::ControlModifier);
    // With a single rate on the tape the suggested name has no rate in it;
    // saveRefusedOrFailedLosesNothing() covers the names for several.
    QCOMPARE(saveDialog_.asked, QStringList{"fita.txt"});
    QFile file(saveDialog_.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the results are saved, one a line in colon form, with a minus sign in front of the
    // whole time code.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("# tempirel --sum --fps 30\n00:01:30:00\n-00:00:01:15\n"));
    QVERIFY(errors_.shown.isEmpty());

    // Cancelled: nothing written.
    saveDialog_.path.clear();
    child<QPushButton>("TapeSave")->click();
    QCOMPARE(saveDialog_.asked.size(), 2);
    QVERIFY(errors_.shown.isEmpty());
}

void TapeWindowTest::saveRefusedOrFailedLosesNothing()
{
    QTemporaryDir folder;
    calculate("30", "00:00'01\"00", 0, "00:00'00\"00");
    calculate("25", "00:00'01\"00", 0, "00:00'00\"00");
    calculate("-1", "00:00'00\"05", 0, "00:00'00\"00");
    openTape();
    // Results of three rates: a file asked for each that can be saved (here
    // cancelled), and the one that cannot said.
    child<QPushButton>("TapeSave")->click();
    // One question for each rate that can be saved, in tape order, with the rate in the name so
    // that the files do not collide. Cancelling the first does not stop the second.
    QCOMPARE(saveDialog_.asked, QStringList({"fita-30fps.txt", "fita-25fps.txt"}));
    QCOMPARE(errors_.shown, QStringList{"Tempirel|A fita não foi salva: resultados a -1 frames/s não são somados (só "
                                        "a 1 frame/s ou mais)."});
    QCOMPARE(rowCount(), 3);

    child<QPushButton>("TapeClear")->click();
    child<QPushButton>("TapeSave")->click();
    QCOMPARE(errors_.shown.last(), QStringLiteral("Tempirel|A fita não foi salva: nenhum cálculo na fita."));

    // A folder that is not there: the error named, the tape kept.
    calculate("30", "00:00'01\"00", 0, "00:00'00\"00");
    // The folder "missing" is never made, so opening the file for writing fails.
    saveDialog_.path = folder.filePath(QStringLiteral("missing/clipes.txt"));
    child<QPushButton>("TapeSave")->click();
    QCOMPARE(errors_.shown.size(), 3);
    // Only the start is compared, because the reason that follows the path comes from outside this
    // test and may differ between systems.
    QVERIFY2(errors_.shown.last().startsWith("Tempirel|Não foi possível salvar a fita em " + saveDialog_.path + ": "),
             qPrintable(errors_.shown.last()));
    QCOMPARE(rowCount(), 1);
    QVERIFY(!QFile::exists(saveDialog_.path));
}

void TapeWindowTest::clearEmptiesTheTape()
{
    calculate("30", "00:00'01\"00", 0, "00:00'00\"00");
    calculate("30", "00:00'02\"00", 0, "00:00'00\"00");
    openTape();
    // Asked first: a no keeps every row.
    confirm_.answer = false;
    child<QPushButton>("TapeClear")->click();
    // The question counts the rows that would go, so the user sees how much is at stake.
    QCOMPARE(confirm_.asked, QStringList{"Limpar a fita? 2 linhas"});
    QCOMPARE(rowCount(), 2);
    confirm_.answer = true;
    child<QPushButton>("TapeClear")->click();
    QCOMPARE(rowCount(), 0);
    QCOMPARE(total(), QStringLiteral("Total: nenhum cálculo na fita"));
    QCOMPARE(child<QLabel>("TapeStatus")->text(), QStringLiteral("Fita limpa: 2 linhas apagadas"));
    // An empty tape is cleared without a question.
    child<QPushButton>("TapeClear")->click();
    // Two questions come from the no and the yes; the third click, on the empty tape, has added
    // none.
    QCOMPARE(confirm_.asked.size(), 2);
    // The tape goes on from nothing.
    calculate("25", "00:00'01\"00", 0, "00:00'00\"00");
    QCOMPARE(rowCount(), 1);
    QCOMPARE(total(), QStringLiteral("Total: 00:00'01\"00   (25 frames; 25 frames/s)"));
}

// With the tape open, Ctrl+Enter's Ctrl must not add each new row to the
// rows chosen before, or Ctrl+C would copy them all.
void TapeWindowTest::ctrlEnterChoosesTheNewestRowAlone()
{
    openTape();
    window_->activateWindow(); // back in the calculator, the tape open beside it
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == window_.get(); }));
    for (const char* first : {"00:00'01\"00", "00:00'02\"00", "00:00'03\"00"}) {
        // Only the first operand changes from one turn to the next; the other inputs stay as the
        // window has them.
        child<MaskEdit>("EditTempoI")->setText(QString::fromLatin1(first));
        QTest::keyClick(child("EditTempoI"), Qt::Key_Return, Qt::ControlModifier);
    }
    QCOMPARE(rowCount(), 3);
    // Were Ctrl to extend the choice, this would list rows 0, 1 and 2.
    QCOMPARE(selectedRows(), QList<int>{2});
}

void TapeWindowTest::keyboardAlone()
{
    calculate("30", "00:00'01\"00", 0, "00:00'00\"00");
    calculate("30", "00:00'02\"00", 0, "00:00'00\"00");
    TapeWindow* tape = openTape();
    // The newest row is the one chosen: Ctrl+C copies it.
    QCOMPARE(selectedRows(), QList<int>{1});
    // The totals' left edge, outside their text and its caret: where they
    // show that they have the keyboard.
    QWidget* total = child("TapeTotal");
    // Grabs the widget and keeps a strip one pixel wide, so that only the focus mark can make two
    // grabs differ.
    const auto edge = [total] { return total->grab().toImage().copy(0, 0, 1, total->height()); };
    // Taken while the list has the keyboard, as the picture to compare with.
    const QImage unfocused = edge();
    QStringList visited;
    // Five Tabs from the list go once round the tape and end on the list again. The first lands on
    // the totals, which is why their edge is checked only then.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
        if (i == 0)
            QVERIFY(edge() != unfocused);
    }
    QCOMPARE(visited, QStringList({"TapeTotal", "TapeCopy", "TapeSave", "TapeClear", "TapeRows"}));
    // The mark must be gone again once the keyboard has moved on.
    QCOMPARE(edge(), unfocused);
    // A row chosen with the keys, then copied with the button and Space.
    QTest::keyClick(rows(), Qt::Key_Up);
    QTest::keyClick(rows(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Space presses the focused button, so the copy is reached without the mouse or the shortcut.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(clipboard_.copied, QStringList{"00:00'01\"00\t+\t00:00'00\"00\t00:00'01\"00\t30\t0\t30\t30\tNDF\n"});
    QVERIFY(tape->isVisible());
}

void TapeWindowTest::inEnglish()
{
    QTranslator translator;
    QVERIFY(tempirel::translation::loadTranslation(translator, QLocale(QStringLiteral("en_US"))));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // The window is made again after the translator is installed, so that its texts are looked up
    // in English from the start.
    showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    calculate("30", "00:01'00\"00", 0, "00:00'30\"00");
    calculate("30", "00:00'01\"00", 2, "00:00'00\"02");
    TapeWindow* tape = openTape();
    QCOMPARE(tape->windowTitle(), QStringLiteral("Tape"));
    QCOMPARE(child<QPushButton>("ButFita")->text(), QStringLiteral("Tape"));
    QCOMPARE(child<QPushButton>("ButFita")->property(HintProperty).toString(),
             QStringLiteral("Tape|Open and close the tape of calculations; key Ctrl+H"));
    QCOMPARE(rowData(0, Qt::AccessibleTextRole),
             QStringLiteral("1 minute plus 30 seconds; Result: 1 minute and 30 seconds, 2700 frames; 30 frames per "
                            "second"));
    QCOMPARE(rowData(1, Qt::AccessibleTextRole),
             QStringLiteral("1 second times 2 frames; Result: 2 seconds, 60 frames; 30 frames per second"));
    // 2700 + 60 = 2760 frames, or 92 seconds at 30 frames/s.
    QCOMPARE(total(), QStringLiteral("Total: 00:01'32\"00   (2760 frames; 30 frames/s)"));
    QStringList buttons;
    for (const char* name : {"TapeCopy", "TapeSave", "TapeClear"})
        buttons << child<QPushButton>(name)->text();
    // The ampersands mark the Alt keys C, S and L. They must differ, so Clear uses its second
    // letter.
    QCOMPARE(buttons, QStringList({"&Copy", "&Save...", "C&lear"}));
    window_.reset(); // before the translator goes
}

void TapeWindowTest::keptFromOneStartToTheNext()
{
    calculate("30", "00:01'00\"00", 0, "00:00'30\"00");
    calculate("25", "00:00'01\"00", 1, "00:00'02\"12");
    // On the disk as soon as it is on the tape.
    QCOMPARE(kept(), QByteArray("tempirel-tape 1\n"
                                "00:01:00:00\t+\t00:00:30:00\t00:01:30:00\t1800\t900\t2700\t30\tNDF\t\n"
                                "00:00:01:00\t-\t00:00:02:12\t00:00:-1:-12\t25\t62\t-37\t25\tNDF\t\n"));
    openTape();
    // Copied as text before the restart, since the old window and its model do not outlive it.
    const QStringList rows = rowTexts();
    const QString totals = total();
    startAgain();
    // Not shown at start, and nothing said.
    QVERIFY(!window_->findChild<TapeWindow*>());
    QCOMPARE(child<QStatusBar>("StatusBar1")->currentMessage(),
             QStringLiteral("Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas"));
    openTape();
    QCOMPARE(rowTexts(), rows);
    QCOMPARE(total(), totals);
    QCOMPARE(selectedRows(), QList<int>{1});
    QVERIFY(child<QLabel>("TapeStatus")->isHidden());
    // New rows after the kept ones; Limpar empties the file too.
    calculate("30", "00:00'00\"01", 0, "00:00'00\"00");
    QCOMPARE(rowCount(), 3);
    child<QPushButton>("TapeClear")->click();
    QCOMPARE(confirm_.asked, QStringList{"Limpar a fita? 3 linhas"});
    // The header stays after a clear, so the next start finds a valid tape with no rows.
    QCOMPARE(kept(), QByteArray("tempirel-tape 1\n"));
    startAgain();
    openTape();
    QCOMPARE(rowCount(), 0);
    QVERIFY(errors_.shown.isEmpty());
}

// The kept file waits until the window has been painted once: its cut
// line, mended once it is read, is still there until then.
void TapeWindowTest::keptTapeReadAfterTheFirstPaint()
{
    const QByteArray cut = "tempirel-tape 1\n00:00:0";
    {
        // The inner block closes the file, and so flushes it, before a window can read it.
        QFile file(keptPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(cut);
    }
    window_.reset();
    // Built here by hand and left hidden, so that the state before the first paint can be checked.
    window_ = std::make_unique<TPrinc>(*application_, messages_, urls_, clipboard_, saveDialog_, confirm_, tapeFolder_);
    QCoreApplication::processEvents();
    QCOMPARE(kept(), cut);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The reading comes some time after the window is exposed, so the file is read again and again
    // until the unfinished line is gone.
    QTRY_COMPARE(kept(), QByteArray("tempirel-tape 1\n"));
}

// QtTest pairs this slot with the test by its "_data" suffix and runs the test once for each row
// added here.
void TapeWindowTest::keptFileThatCannotBeReadAsAWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rowsKept");
    QTest::addColumn<QString>("said"); // the status line's start
    const QByteArray header = "tempirel-tape 1\n";
    const QByteArray row = "00:00:01:00\t+\t00:00:00:00\t00:00:01:00\t30\t0\t30\t30\tNDF\t\n";
    // The first 17 characters end inside the second operand, with no line feed after them. The
    // whole row before the cut is still kept.
    QTest::newRow("cut inside its last line") << header + row + row.left(17) << 1 << "A última linha de ";
    // The length is given because the bytes contain zeros; without it the array would end at the
    // first one.
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 0 << "A fita guardada em ";
    QTest::newRow("a later version") << "tempirel-tape 2\n" + row << 0 << "A fita guardada em ";
    // One bad line between two good ones refuses the whole file, so no row is shown.
    QTest::newRow("a bad row") << header + row + "nonsense\n" + row << 0 << "A fita guardada em ";
}

void TapeWindowTest::keptFileThatCannotBeReadAsAWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, rowsKept);
    QFETCH(QString, said);
    {
        QFile file(keptPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    startAgain();
    // Said on the calculator's status bar, since the tape is not shown.
    QVERIFY2(child<QStatusBar>("StatusBar1")->currentMessage().startsWith(said),
             qPrintable(child<QStatusBar>("StatusBar1")->currentMessage()));
    openTape();
    QCOMPARE(rowCount(), rowsKept);
    QVERIFY2(status().startsWith(said + keptPath()), qPrintable(status()));
    calculate("30", "00:00'02\"00", 0, "00:00'00\"00");
    // The dash in the pattern keeps tape.txt itself out of the list.
    const QStringList beside = QDir(stateFolder_->path()).entryList({"tape-*.txt"}, QDir::Files);
    QCOMPARE(beside.size(), 1);
    // What follows the last line feed is the cut piece; it is moved unchanged to the file beside,
    // so nothing is lost.
    if (rowsKept > 0) {
        // The cut line aside, the whole rows and the new one in the file.
        QCOMPARE(kept(beside.first()), bytes.mid(bytes.lastIndexOf('\n') + 1));
        // The header, the whole row and the new one.
        QCOMPARE(kept().count('\n'), 3);
    } else {
        // Left as it was; the new row in a file beside it, which it names.
        QCOMPARE(kept(), bytes);
        QVERIFY(status().endsWith(keptPath(beside.first())));
        // The new file begins with its own header, so one row makes two lines.
        QCOMPARE(kept(beside.first()).count('\n'), 2);
        // The next start goes on in that file, its row shown, not in one more.
        startAgain();
        openTape();
        QCOMPARE(rowCount(), 1);
        calculate("30", "00:00'03\"00", 0, "00:00'00\"00");
        QCOMPARE(QDir(stateFolder_->path()).entryList({"tape-*.txt"}, QDir::Files), beside);
        // The header and two rows, the second added after the restart.
        QCOMPARE(kept(beside.first()).count('\n'), 3);
        QCOMPARE(kept(), bytes);
    }
    QVERIFY(errors_.shown.isEmpty());
}

void TapeWindowTest::rowsNotKeptAreSaidOnce()
{
    // A file where the folder should be: nothing can be written there.
    const QString blocked = QDir(stateFolder_->path()).filePath(QStringLiteral("tempirel"));
    {
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Has to be set before showWindow(), as the folder is handed to the window when it is made.
    tapeFolder_ = blocked;
    showWindow(true);
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    calculate("30", "00:00'01\"00", 0, "00:00'00\"00");
    const QString note = child<QStatusBar>("StatusBar1")->currentMessage();
    QVERIFY2(note.startsWith("As linhas da fita não estão sendo guardadas em "), qPrintable(note));
    calculate("30", "00:00'02\"00", 0, "00:00'00\"00");
    openTape();
    QCOMPARE(rowCount(), 2);
    // The second failed row has neither repeated nor changed the note, and the tape shows the same
    // words as the status bar.
    QCOMPARE(status(), note);
    QVERIFY(errors_.shown.isEmpty());
    // A save still works.
    QTemporaryDir saved;
    saveDialog_.path = saved.filePath(QStringLiteral("fita.txt"));
    child<QPushButton>("TapeSave")->click();
    QVERIFY(QFile::exists(saveDialog_.path));
    QVERIFY(errors_.shown.isEmpty());
    // Still empty: the file in the way was not written to.
    QCOMPARE(QFileInfo(blocked).size(), 0);
}

void TapeWindowTest::copyForEditingSaysWhatItCopied()
{
    calculate("30", "00:01'00\"00", 0, "00:00'30\"00");
    // This key copies the latest result alone, in colon form, with the tape never opened.
    QTest::keyClick(window_.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard_.copied, QStringList{"00:01:30:00"});
    QCOMPARE(child<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("Copiado: 00:01:30:00"));
    // The same words go to a widget's accessible name, where assistive technology can find them.
    QCOMPARE(window_->findChild<QWidget*>("ResultAnnouncer")->accessibleName(), QStringLiteral("Copiado: 00:01:30:00"));
}

// Makes a main() with a QApplication and runs the slots. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TapeWindowTest)
#include "TapeWindowTest.moc"
