// The application object's error report, the error box and the plain
// message dialog, on the offscreen platform.

#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <stdexcept>

#include "Application.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "ModalWatchdog.h"
#include "PlainMessageDialog.h"

using namespace tempirel::base;
using namespace tempirel::toolkit;

namespace {

// Takes the place of the modal box, so that a reported error neither opens a window nor waits for
// a click. Each report becomes one string, "caption|text", which lets a test compare all of them
// in order at once.
class RecordingErrorBox : public ErrorBox {
public:
    void showError(const QString& caption, const QString& text) override { shown << caption + u'|' + text; }
    QStringList shown;
};

// A modal box: the program's icon in its title bar, which offers closing it
// but neither minimising nor maximising it.
void checkBoxWindow(const QWidget& box)
{
    // A failed QVERIFY returns only from this helper: the failure is recorded, but the calling
    // test goes on with its next line.
    const Qt::WindowFlags flags = box.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Two missing icons would have equal cache keys, so the comparison below means something only
    // once the program is known to have an icon.
    QVERIFY(!QApplication::windowIcon().isNull());
    // QIcon has no equality operator; equal cache keys show that both hold the same icon.
    QCOMPARE(box.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

} // namespace

// One object serves the whole run. Qt Test calls initTestCase once, then init and cleanup around
// every test and every data row, so anything a test changes in the members has to be reset there.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportText_data();
    void reportText();
    void errorBoundary();
    void errorBoxLook();
    void plainDialogLook();
    void plainDialogCloses_data();
    void plainDialogCloses();

private:
    ModalWatchdog watchdog_;
    // Declared before application_, which is given it, and therefore destroyed after it.
    RecordingErrorBox errors_;
    std::unique_ptr<Application> application_;
};

void ApplicationTest::initTestCase()
{
    // The program's icon, which every box carries.
    QPixmap icon(32, 32);
    // A new pixmap's contents are undefined until it is filled.
    icon.fill(Qt::darkGray);
    QApplication::setWindowIcon(QIcon(icon));
}

void ApplicationTest::init()
{
    // The recorder outlives each test, so reports from the previous one would otherwise count in
    // this one.
    errors_.shown.clear();
    application_ = std::make_unique<Application>(QStringLiteral("Tempirel"), errors_);
}

void ApplicationTest::cleanup()
{
    // Destroyed before the watchdog is asked, so that a dialog opened during destruction is still
    // reported.
    application_.reset();
    // Taken once into a variable, since both the check and its message need the same list.
    const QStringList unexpected = watchdog_.takeUnexpected();
    QVERIFY2(unexpected.isEmpty(), qPrintable("modal dialogs opened: " + unexpected.join(", ")));
}

// The last character decides. A letter, a digit or a slash gets a period; a period, an exclamation
// mark or a closing bracket does not, and an empty message stays empty.
void ApplicationTest::reportText_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Division by zero"
                            << "Division by zero.";
    QTest::newRow("period") << "Done."
                            << "Done.";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("exclamation") << "Stop!"
                                 << "Stop!";
    QTest::newRow("bracket") << "(two blanks)"
                             << "(two blanks)";
    // The quotes stand inside the message; it ends in a letter and so gets its period.
    QTest::newRow("quote") << "'ab' is not a valid integer value"
                           << "'ab' is not a valid integer value.";
    QTest::newRow("accented") << "não é válido"
                              << "não é válido.";
    QTest::newRow("slash") << "a/"
                           << "a/.";
    QTest::newRow("digit") << "error 3"
                           << "error 3.";
}

void ApplicationTest::reportText()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(Application::reportText(message), shown);
}

void ApplicationTest::errorBoundary()
{
    // EAbort ends the work silently: nothing reaches the error box.
    application_->run([] { throw EAbort(); });
    QVERIFY(errors_.shown.isEmpty());
    application_->run([] { throw EDivByZero(); });
    application_->run([] { throw std::runtime_error("plain failure"); });
    // Not an exception object, so there is no text to take from it and a fixed one is shown.
    application_->run([] { throw 42; });
    // Comparing the whole list checks number and order as well as text, and the periods show that
    // the messages went through the same rule as reportText.
    QCOMPARE(errors_.shown,
             QStringList({"Tempirel|Division by zero.", "Tempirel|plain failure.", "Tempirel|Unknown error."}));

    // A mouse grab in progress is released before the report.
    QWidget window;
    auto* grabber = new QPushButton(QStringLiteral("="), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    grabber->grabMouse();
    // Without this, a grab that never took hold would let the last check pass for nothing.
    QCOMPARE(QWidget::mouseGrabber(), grabber);
    application_->run([] { throw EDivByZero(); });
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

void ApplicationTest::errorBoxLook()
{
    // The box is only built, not shown, so the test does not block and the watchdog need not be
    // told.
    const auto box = ModalErrorBox::build(QStringLiteral("Tempirel"), QStringLiteral("Division by zero."));
    QCOMPARE(box->windowTitle(), QStringLiteral("Tempirel"));
    QCOMPARE(box->text(), QStringLiteral("Division by zero."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    checkBoxWindow(*box);
}

void ApplicationTest::plainDialogLook()
{
    const PlainMessageDialog dialog(QStringLiteral("Tempirel"));
    // 200 times 8 characters make a line of 1600, long enough to need wrapping, which the width
    // check below relies on.
    const QString longLine = QString("palavra ").repeated(200);
    const auto built = dialog.build("primeira\r\nsegunda\r\n" + longLine);
    QCOMPARE(built->windowTitle(), QStringLiteral("Tempirel"));
    QCOMPARE(built->windowModality(), Qt::ApplicationModal);
    QCOMPARE(built->findChildren<QLabel*>().size(), 1); // no icon beside the text
    checkBoxWindow(*built);
    const auto* text = built->findChild<QLabel*>("text");
    QVERIFY(text);
    // Windows line ends become plain newlines, and the long line keeps its text: wrapping happens
    // only in the display.
    QCOMPARE(text->text(), "primeira\nsegunda\n" + longLine);
    QVERIFY(text->wordWrap());
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QVERIFY(text->width() <= screen.width() / 2);
    const auto* ok = built->findChild<QPushButton*>("ok");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(built->findChildren<QPushButton*>().size(), 1);

    // Shown, it stands in the middle of its screen.
    watchdog_.allow(true);
    built->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.get()));
    const QPoint middle = built->screen()->geometry().center();
    const QPoint shown = built->frameGeometry().center();
    // One pixel of slack, because QRect::center() rounds to whole pixels: a screen 800 wide has
    // its middle at 399, while a box 101 wide placed at 350 has its own at 400.
    QVERIFY2(qAbs(shown.x() - middle.x()) <= 1 && qAbs(shown.y() - middle.y()) <= 1,
             qPrintable(QStringLiteral("at %1,%2, the screen's middle %3,%4")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(middle.x())
                            .arg(middle.y())));
    built->close();
    watchdog_.allow(false);
}

void ApplicationTest::plainDialogCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    // Works only if OK has the focus when the dialog opens, as Space presses the focused button.
    QTest::newRow("Space on OK") << int(Qt::Key_Space);
}

void ApplicationTest::plainDialogCloses()
{
    QFETCH(int, key);
    const PlainMessageDialog dialog(QStringLiteral("Tempirel"));
    const auto built = dialog.build(QStringLiteral("texto"));
    watchdog_.allow(true);
    built->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.get()));
    // Sent to whichever widget has the focus, as a real key would be, so the dialog's own handling
    // of focus and default button is tested too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // The dialog hides but must not delete itself, because built still owns it and is asked here.
    QVERIFY(!built->isVisible());
    watchdog_.allow(false);
}

// Creates the QApplication before the test object, which the pixmap and the widgets need. The
// include below brings in the meta-object code for the Q_OBJECT class defined in this source.
QTEST_MAIN(ApplicationTest)
#include "ApplicationTest.moc"
