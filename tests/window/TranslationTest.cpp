// The window in English: the translation is found for English locales only,
// the window, its hints, the about text and the core's message come out in
// English, the runtime's error texts stay as they are, and every label still
// fits its text.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTranslator>
#include <QCheckBox>
#include <QMenu>
#include <QtTest>

#include <memory>

#include "Application.h"
#include "RadioGroup.h"
#include "ErrorBox.h"
#include "FrameUnt.h"
#include "Hints.h"
#include "WindowFixture.h"
#include "LayoutPicture.h"
#include "MaskEdit.h"
#include "Translation.h"
#include "UrlOpener.h"
#include "WindowTexts.h"
#include "main.h"

using namespace tempirel;
using namespace tempirel::window;
using namespace tempirel::translation;

// Installs the English translation on the application, then reads back what the window and the
// text functions give and compares it with literal English strings. One translator, loaded once
// before the first test, serves all tests. A test that needs English calls install() before
// makeWindow(), so the window is already built with the translation in place; a test that skips
// install() sees the Portuguese source texts. Cleanup runs after each function and data row,
// taking the translator out and closing the window, so neither reaches the next row.
class TranslationTest : public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void englishOnlyForEnglishLocales_data();
    void englishOnlyForEnglishLocales();
    void windowInEnglish_data();
    void windowInEnglish();
    void accessibleNamesInEnglish();
    void bannerInTheWindowsLanguage_data();
    void bannerInTheWindowsLanguage();
    void labelsFitTheirEnglishTexts();
    void aboutTextInEnglish();
    void coreMessageInEnglish();
    void otherTextsPassUnchanged();
    void runtimeErrorStaysEnglish();
    void dropFrameTextsInEnglish();

private:
    void install();
    void makeWindow();

    // The application keeps only a pointer to it while it is installed, so it has to outlive every
    // install() and cleanup() pair; as a member it does.
    QTranslator translator_;
};

// If the translation does not load here, Qt Test runs none of the test functions, so no test
// compares against an empty translator.
void TranslationTest::initTestCase() { QVERIFY(loadTranslation(translator_, QLocale(QStringLiteral("en_US")))); }

// A failed check in a helper returns from the helper only: the calling test goes on, though it is
// already marked as failed.
void TranslationTest::install() { QVERIFY(QCoreApplication::installTranslator(&translator_)); }

void TranslationTest::makeWindow()
{
    showWindow();
    // Sizes, pictures and mouse clicks mean something only once the window is on screen, so tests
    // wait for it here.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TranslationTest::cleanup()
{
    // Does nothing for rows that never installed it. It also runs after a failed check, so later
    // rows that expect Portuguese, such as the first banner row, do not start in English.
    QCoreApplication::removeTranslator(&translator_);
    closeWindow();
}

void TranslationTest::englishOnlyForEnglishLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US") << "en_US" << true;
    QTest::newRow("en_GB") << "en_GB" << true;
    QTest::newRow("en") << "en" << true;
    // The texts in the code are Portuguese already, so no translation has to load; false is the
    // right answer here, not a failure.
    QTest::newRow("pt_BR, the source language") << "pt_BR" << false;
    QTest::newRow("pt_PT") << "pt_PT" << false;
    // The C locale formats much as American English does, but its language is not English, so it
    // counts with the others.
    QTest::newRow("C") << "C" << false;
    QTest::newRow("de_DE, no translation") << "de_DE" << false;
}

void TranslationTest::englishOnlyForEnglishLocales()
{
    QFETCH(QString, locale);
    QFETCH(bool, english);
    // A new translator for each row: the shared one keeps its texts, and a row cannot pass on what
    // an earlier one loaded.
    QTranslator translator;
    QCOMPARE(loadTranslation(translator, QLocale(locale)), english);
}

void TranslationTest::windowInEnglish_data()
{
    // Component, its text (caption, title or text), its hint.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Short part, a bar, long part. Empty means no hint, since a property that was never set also
    // reads as an empty string.
    QTest::addColumn<QString>("hint");
    QTest::newRow("Label2") << "Label2"
                            << "Frame Calculator"
                            << "";
    QTest::newRow("GroupBox1") << "GroupBox1"
                               << "Other"
                               << "";
    QTest::newRow("GroupFPS") << "GroupFPS"
                              << "Settings"
                              << "";
    QTest::newRow("GroupBox2") << "GroupBox2"
                               << "About"
                               << "";
    QTest::newRow("TotalFr1") << "TotalFr1"
                              << "0"
                              << "Frames|Total frames";
    QTest::newRow("Label9") << "Label9"
                            << "="
                            << "Frames|Total frames";
    QTest::newRow("RGOp") << "RGOp"
                          << ""
                          << "Operation|Choose one of the operations";
    QTest::newRow("ButCalc") << "ButCalc"
                             << "="
                             << "Calculate|Calculate the result";
    QTest::newRow("EditFPS") << "EditFPS"
                             << "30"
                             << "FPS|Number of frames per second (FPS)";
    QTest::newRow("CheckDropFrame") << "CheckDropFrame"
                                    << "Drop-frame"
                                    << "Drop-frame|Drop-frame time codes, at 29.97 (30) or 59.94 (60) frames/s; key "
                                       "Alt+D";
    // No bar in this hint: one text serves as both short and long.
    QTest::newRow("EditResultado") << "EditResultado"
                                   << "00:00'00\"00"
                                   << "You can copy and paste the result of the operation straight into Lantorra";
    // The host name is the expected text, the same in both languages. The hint begins with its
    // bar, so its short part is empty.
    QTest::newRow("Label3") << "Label3" << TEMPIREL_WEB_SITE_HOST << "|Made by Selvaro Informática (by Juvi)";
    // An empty text for a label with a picture: windowInEnglish() does not read the text of such
    // labels.
    QTest::newRow("Image2") << "Image2"
                            << ""
                            << "Click to visit the web site|Made by Selvaro (by Juvi)";
    QTest::newRow("Image1") << "Image1"
                            << ""
                            << "Click to visit the web site|Meet Lantorra, software for cataloguing, logging and "
                               "searching tapes";
}

// What a screen reader says follows the language too: names and the
// descriptions drawn from the hints.
void TranslationTest::accessibleNamesInEnglish()
{
    install();
    makeWindow();
    const auto named = [this](const char* component) { return window_->findChild<QWidget*>(component); };
    QCOMPARE(named("EditTempoI")->accessibleName(), QStringLiteral("First time code"));
    QCOMPARE(named("ButCalc")->accessibleName(), QStringLiteral("Calculate"));
    // The description is the long part of the hint with the key added, here in brackets and for
    // EditFPS after a semicolon, so both forms are checked.
    QCOMPARE(named("ButCalc")->accessibleDescription(), QStringLiteral("Calculate the result (Ctrl+ENTER)"));
    QCOMPARE(named("EditFPS")->accessibleDescription(), QStringLiteral("Number of frames per second (FPS); key Alt+F"));
    QCOMPARE(named("SpeedButton1")->accessibleDescription(), QStringLiteral("Key F1"));
    // The name carries the value too, 0 in a window that has calculated nothing yet.
    QCOMPARE(named("TotalFr3")->accessibleName(), QStringLiteral("Result frames: 0"));
    QCOMPARE(named("GroupFPS")->accessibleName(), QStringLiteral("Settings"));
    // Buttons count from 0, so 3 is the fourth operation.
    QCOMPARE(window_->findChild<toolkit::RadioGroup*>("RGOp")->button(3)->accessibleName(), QStringLiteral("Divide"));
}

void TranslationTest::windowInEnglish()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    install();
    makeWindow();
    auto* widget = window_->findChild<QWidget*>(name);
    // Ends the row with a failure when a component is missing, before its properties are read
    // through a null pointer.
    QVERIFY(widget);
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget))
        shown = label->pixmap().isNull() ? label->text() : QString();
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        shown = group->title();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        shown = edit->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        shown = button->text();
    QCOMPARE(shown, text);
    QCOMPARE(widget->property(toolkit::HintProperty).toString(), hint);
    QCOMPARE(window_->windowTitle(), QStringLiteral("Tempirel 2.0"));
    QCOMPARE(window_->windowIconText(), QStringLiteral("Tempirel"));
    // With nothing pointed at, the bar shows the long part of Image1's hint.
    QCOMPARE(window_->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
             QStringLiteral("Meet Lantorra, software for cataloguing, logging and searching tapes"));
}

void TranslationTest::bannerInTheWindowsLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Portuguese") << false << ":/res/banner.jpg";
    QTest::newRow("English") << true << ":/res/banner-en.jpg";
}

// The banner's words are part of its picture. Also run at QT_SCALE_FACTOR=2,
// where each language has its own sharp drawing.
void TranslationTest::bannerInTheWindowsLanguage()
{
    QFETCH(bool, english);
    QFETCH(QString, picture);
    if (english)
        install();
    makeWindow();
    if (window_->devicePixelRatioF() > 1)
        picture.replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));
    const QImage expected = toolkit::loadLayoutPicture(picture, 1).toImage();
    // Without this, a missing expected picture and an empty label would compare as equal and the
    // test would pass with no banner.
    QVERIFY(!expected.isNull());
    const QImage shown = window_->findChild<QLabel*>("Image1")->pixmap().toImage();
    QCOMPARE(shown.size(), expected.size());
    // Images in different pixel formats compare as unequal even when they look alike, so the
    // expected one takes the shown one's format first.
    QVERIFY(shown == expected.convertToFormat(shown.format()));
}

void TranslationTest::labelsFitTheirEnglishTexts()
{
    install();
    makeWindow();
    for (QLabel* label : window_->findChildren<QLabel*>()) {
        // Labels with a picture have no text to fit.
        if (!label->pixmap().isNull())
            continue;
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
        // The parent's own rectangle starts at 0,0, the same coordinates as the label's geometry,
        // so the two compare directly.
        const QRect inParent = label->parentWidget()->rect();
        QVERIFY2(inParent.contains(label->geometry()), qPrintable(label->objectName()));
    }
    for (QGroupBox* group : window_->findChildren<QGroupBox*>())
        QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) < group->width(),
                 qPrintable(group->objectName()));
}

void TranslationTest::aboutTextInEnglish()
{
    // Read before install(): the text is looked up at each call, so the same function gives both
    // languages without a window.
    const QString portuguese = QString::fromStdString(aboutText());
    QVERIFY(portuguese.startsWith(QStringLiteral("O Tempirel é uma calculadora de tempo")));
    install();
    const QString english = QString::fromStdString(aboutText());
    QVERIFY(english.startsWith(QStringLiteral("Tempirel is a time calculator for hours, minutes, seconds and frames")));
    QVERIFY(english.contains(QStringLiteral("compatible. \r\n\r\nTo offer the software")));
    QVERIFY(english.endsWith(QStringLiteral("through our home page: " TEMPIREL_WEB_SITE_HOST)));
}

// The core's own message, made by the core, comes out in English; without
// the translation it stays as the core wrote it.
void TranslationTest::coreMessageInEnglish()
{
    RecordingDialog shown;
    TranslatedMessages messages(shown);
    // The space after the 5 makes it no number, so the result is 0 with a message. Nothing is
    // installed yet, so this message stays in the core's words.
    QCOMPARE(core::StrToIntOrZero("5 ", messages), 0);
    install();
    QCOMPARE(core::StrToIntOrZero("ab", messages), 0);
    // Quotes inside the input must survive: only the outer pair belongs to the message, which
    // gives ""x"" in the expected text.
    QCOMPARE(core::StrToIntOrZero("\"x\"", messages), 0);
    QCOMPARE(texts(shown),
             QStringList({QString::fromStdString(core::notANumberMessage("5 ")),
                          QStringLiteral("The text \"ab\" is not a valid integer value. Zero was used instead."),
                          QStringLiteral("The text \"\"x\"\" is not a valid integer value. Zero was used instead.")}));
}

void TranslationTest::otherTextsPassUnchanged()
{
    install();
    const std::string message = core::notANumberMessage("ab");
    // The core's message without its last character: a match on the beginning alone would
    // translate it, and this shows that the whole form is needed.
    const std::string_view cut = std::string_view(message).substr(0, message.size() - 1);
    for (const std::string_view text : {std::string_view(), core::NotANumberBefore,
                                        std::string_view("Division by zero"), cut, std::string_view("Olá, mundo")})
        QCOMPARE(TranslatedMessages::translated(text), QString::fromUtf8(text));
}

void TranslationTest::runtimeErrorStaysEnglish()
{
    install();
    makeWindow();
    // Both texts come from converting or dividing by the rate. The one for "ab" is worded unlike
    // the core's message, and no translation touches it.
    window_->findChild<QLineEdit*>("EditFPS")->setText(QStringLiteral("0"));
    QTest::mouseClick(window_->findChild<QPushButton*>("ButCalc"), Qt::LeftButton);
    window_->findChild<QLineEdit*>("EditFPS")->setText(QStringLiteral("ab"));
    QTest::mouseClick(window_->findChild<QPushButton*>("ButCalc"), Qt::LeftButton);
    QCOMPARE(errors_.shown, QStringList({QStringLiteral("Tempirel|Division by zero."),
                                         QStringLiteral("Tempirel|'ab' is not a valid integer value.")}));
}

void TranslationTest::dropFrameTextsInEnglish()
{
    install();
    makeWindow();
    auto* fps = window_->findChild<QLineEdit*>("EditFPS");
    auto* first = window_->findChild<tempirel::field::MaskEdit*>("EditTempoI");
    window_->findChild<QCheckBox*>("CheckDropFrame")->setChecked(true);
    // Drop-frame is checked, so 25 is refused for its rate before any time code is faulted.
    fps->setText(QStringLiteral("25"));
    QTest::mouseClick(window_->findChild<QPushButton*>("ButCalc"), Qt::LeftButton);
    fps->setText(QStringLiteral("30"));
    // Minute 1 is not a multiple of ten, so at 30 its labels start at frame 02 and 00 does not
    // exist.
    first->setText(QStringLiteral("00:01:00:00"));
    QTest::mouseClick(window_->findChild<QPushButton*>("ButCalc"), Qt::LeftButton);
    // Frames run from 00 to 29 at this rate, so 30 is one too many.
    first->setText(QStringLiteral("00:00:00:30"));
    QTest::mouseClick(window_->findChild<QPushButton*>("ButCalc"), Qt::LeftButton);
    QCOMPARE(errors_.shown,
             QStringList(
                 {QStringLiteral("Tempirel|Drop-frame exists only at 30 (29.97) or 60 (59.94) frames/s, not at 25."),
                  QStringLiteral("Tempirel|The first time code, 00:01'00;00, is not a drop-frame label: "
                                 "drop-frame skips frames 00 to 01 at the start of each minute not a multiple "
                                 "of ten."),
                  QStringLiteral("Tempirel|The first time code, 00:00'00;30, is not a drop-frame label: its "
                                 "frames are above 29.")}));
    // A valid label, since minute 0 is a multiple of ten. An hour at 30 is 108000 labels, less 2
    // in each of 54 minutes: 108000 - 108 = 107892.
    first->setText(QStringLiteral("01:00:00:00"));
    QTest::mouseClick(window_->findChild<QPushButton*>("ButCalc"), Qt::LeftButton);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>("ResultAnnouncer"))->text(QAccessible::Name),
        QStringLiteral("Result: 1 hour, 107892 frames, drop-frame"));
    QCOMPARE(semicolonFramesNote(),
             QStringLiteral("Counted as non-drop; the Drop-frame box reads the ; as drop-frame"));
    QCOMPARE(frameRateNote(), QStringLiteral("For 23.976/29.97/59.94 type 24/30/60 (non-drop) or check Drop-frame"));
    QCOMPARE(window_->createResultMenu()->actions().constLast()->text(), QStringLiteral("Copy for editing software"));
    auto* status = window_->findChild<QStatusBar*>("StatusBar1");
    // Twelve pixels of the bar stay free: at a width of 469 a note may take up to 457.
    for (const QString& note : {semicolonFramesNote(), frameRateNote()})
        QVERIFY2(status->fontMetrics().horizontalAdvance(note) <= status->width() - 12, qPrintable(note));
}

// Makes the QApplication that the translator is installed on and that the widgets need, then runs
// the private slots.
QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
