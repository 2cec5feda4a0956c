// How the window looks and reads on today's desktops: fonts, group boxes, the
// status bar, the operation group, light and dark themes, Qt's own menus in
// the window's language. On the offscreen platform.

#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include <unistd.h>

#include "Application.h"
#include "GroupBox.h"
#include "RadioGroup.h"
#include "Hints.h"
#include "MaskEdit.h"
#include "ModalWatchdog.h"
#include "QtTranslations.h"
#include "WindowFixture.h"
#include "UrlOpener.h"
#include "main.h"

using namespace tempirel::field;
using namespace tempirel::toolkit;
using namespace tempirel::window;

namespace {

const QString NarrowFamily = QStringLiteral("Liberation Sans Narrow");

// Contrast of two colours as WCAG 2 measures it, from 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark theme's palette, as a desktop with a dark theme hands it to Qt.
QPalette darkPalette()
{
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(238, 238, 236);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        dark.setColor(role, window);
    dark.setColor(QPalette::Base, base);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        dark.setColor(role, text);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// Where a label draws its text, in its parent's coordinates.
QRect textPlace(const QLabel& label)
{
    const QRect contents =
        label.contentsRect().marginsRemoved(QMargins(label.margin(), label.margin(), label.margin(), label.margin()));
    const QSize size = label.fontMetrics().size(0, label.text());
    return QStyle::alignedRect(label.layoutDirection(), label.alignment(), size, contents).translated(label.pos());
}

// A translation that names another banner picture, as a language's own
// banner is chosen.
class BannerTranslation : public QTranslator {
public:
    explicit BannerTranslation(QString path) : path_(std::move(path)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return qstrcmp(context, "TPrinc") == 0 && qstrcmp(sourceText, ":/res/banner.jpg") == 0 ? path_ : QString();
    }

private:
    QString path_;
};

// What a step writes to standard error.
QByteArray standardErrorOf(const std::function<void()>& step)
{
    QTemporaryFile said;
    if (!said.open())
        qFatal("Cannot make a file for standard error");
    std::fflush(stderr);
    const int original = dup(STDERR_FILENO);
    dup2(said.handle(), STDERR_FILENO);
    step();
    std::fflush(stderr);
    dup2(original, STDERR_FILENO);
    close(original);
    said.seek(0);
    return said.readAll();
}

} // namespace

class WindowLookTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timeCodeFieldsKeepTheirHeight();
    void groupBoxCaptionsInterruptTheirFrame_data();
    void groupBoxCaptionsInterruptTheirFrame();
    void statusBarPaintsItsOwnBackground();
    void operationCaptionsKeepClearOfTheNextCircle();
    void textsReadableOnLightAndDarkThemes_data();
    void textsReadableOnLightAndDarkThemes();
    void qtMenusInTheWindowsLanguage();
    void picturesSharpOnScreensAtTwice();
    void brokenPictureLeftOut_data();
    void brokenPictureLeftOut();
    void iconFollowsTheFirstPaint();
    void layoutWholeInAnyFont();

private:
    void makeWindow();
};

void WindowLookTest::init() { makeWindow(); }

void WindowLookTest::makeWindow()
{
    showWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void WindowLookTest::cleanup()
{
    QVERIFY(errors_.shown.isEmpty() && messages_.messages.empty());
    closeWindow();
}

void WindowLookTest::timeCodeFieldsKeepTheirHeight()
{
    const bool narrow = QFontDatabase::hasFamily(NarrowFamily);
    if (!narrow)
        qWarning("%s is not installed: the time codes are drawn smaller", qPrintable(NarrowFamily));
    for (const char* name : {"EditTempoI", "EditTempoF"}) {
        const auto* field = child<MaskEdit>(name);
        QCOMPARE(field->font().pixelSize(), 15);
        const QFont shown = field->shownFont();
        if (narrow) {
            QCOMPARE(shown.pixelSize(), 15);
            QCOMPARE(QFontInfo(shown).family(), NarrowFamily);
        }
        // Within the 70 pixels inside the frame and the margins.
        QVERIFY(QFontMetrics(shown).horizontalAdvance(field->shownText()) <= 70);
    }
    QCOMPARE(child<QLineEdit>("EditResultado")->font().pixelSize(),
             narrow ? 15 : child<MaskEdit>("EditTempoI")->shownFont().pixelSize());
}

void WindowLookTest::groupBoxCaptionsInterruptTheirFrame_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("GroupBox1") << "Outros";
    QTest::newRow("GroupFPS") << "Configurações";
    QTest::newRow("GroupBox2") << "Sobre";
}

void WindowLookTest::groupBoxCaptionsInterruptTheirFrame()
{
    QFETCH(QString, caption);
    auto* box = child<GroupBox>(QTest::currentDataTag());
    QCOMPARE(box->title(), caption);
    const QImage image = box->grab().toImage();
    const QColor shadow = box->palette().color(QPalette::Dark);
    const QColor light = box->palette().color(QPalette::Light);
    // The top line as drawn, left of the caption: where the box says it is.
    int top = 0;
    while (top < box->height() && image.pixelColor(2, top) != shadow)
        ++top;
    QCOMPARE(top, box->frameTop());
    // The etched line: dark, with a light line under it and right of it.
    QCOMPARE(image.pixelColor(2, top), shadow);
    QCOMPARE(image.pixelColor(2, top + 1), light);
    QCOMPARE(image.pixelColor(0, box->height() / 2), shadow);
    QCOMPARE(image.pixelColor(box->width() - 1, box->height() / 2), light);
    QCOMPARE(image.pixelColor(box->width() / 2, box->height() - 1), light);
    // The caption, 8 pixels in, interrupts the top line; the line goes on
    // after it.
    const int captionWidth = box->fontMetrics().horizontalAdvance(caption);
    for (int x = 8; x < 8 + captionWidth; ++x)
        QVERIFY2(image.pixelColor(x, top) != shadow || image.pixelColor(x, top + 1) != light,
                 qPrintable(QString("frame line at x %1").arg(x)));
    QCOMPARE(image.pixelColor(8 + captionWidth + 2, top), shadow);
    int inked = 0, inkTop = box->height(), inkBottom = -1;
    for (int y = 0; y < box->fontMetrics().height(); ++y) {
        for (int x = 8; x < 8 + captionWidth; ++x) {
            if (contrast(image.pixelColor(x, y), box->palette().color(QPalette::Window)) > 3) {
                ++inked;
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    QVERIFY(inked > captionWidth);
    // The line runs through the middle half of the caption's ink.
    const int inkHeight = inkBottom - inkTop + 1;
    QVERIFY2(top >= inkTop + inkHeight / 4 && top <= inkBottom - inkHeight / 4,
             qPrintable(QString("line at %1, ink from %2 to %3").arg(top).arg(inkTop).arg(inkBottom)));
}

void WindowLookTest::statusBarPaintsItsOwnBackground()
{
    auto* status = child<QStatusBar>("StatusBar1");
    QCOMPARE(status->geometry(), QRect(0, 234, 469, 19));
    QVERIFY(status->autoFillBackground());
    const QColor button = QApplication::palette().color(QPalette::Button);
    QCOMPARE(status->palette().color(QPalette::Window), button);
    QCOMPARE(status->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::ButtonText));
    QCOMPARE(status->font().family(), QApplication::font("QStatusBar").family());
    // The banner reaches down to y 235: the bar covers its last two rows.
    const QImage image = window_->grab().toImage();
    for (const int y : {234, 235, 252})
        for (const int x : {1, 466})
            QCOMPARE(image.pixelColor(x, y), button);
    // Every hint fits the bar whole.
    const QString longest = longHint(hintOf(child("Image1")));
    QVERIFY(status->fontMetrics().horizontalAdvance(longest) <= status->width() - 12);
}

void WindowLookTest::operationCaptionsKeepClearOfTheNextCircle()
{
    auto* group = child<RadioGroup>("RGOp");
    for (int i = 0; i + 1 < group->items().size(); ++i) {
        const QRadioButton* item = group->button(i);
        const QRadioButton* next = group->button(i + 1);
        QStyleOptionButton option;
        option.initFrom(item);
        const QRect contents = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
        const int captionEnd = item->x() + contents.x() + item->fontMetrics().horizontalAdvance(item->text());
        option.initFrom(next);
        const int nextCircle =
            next->x() + next->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, next).x();
        QVERIFY2(nextCircle - captionEnd >= 3,
                 qPrintable(
                     QString("item %1: caption ends at %2, next circle at %3").arg(i).arg(captionEnd).arg(nextCircle)));
        // The caption is not cut by its own item.
        QVERIFY(contents.x() + item->fontMetrics().horizontalAdvance(item->text()) <= item->width());
    }
}

void WindowLookTest::textsReadableOnLightAndDarkThemes_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::newRow("light") << QApplication::palette();
    QTest::newRow("dark") << darkPalette();
}

void WindowLookTest::textsReadableOnLightAndDarkThemes()
{
    QFETCH(QPalette, theme);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(theme);
    makeWindow();

    // Each text against the background it is drawn on.
    struct Text {
        QWidget* widget;
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    };
    QList<Text> texts;
    for (QLabel* label : window_->findChildren<QLabel*>())
        if (label->objectName() != "Panel1" && !label->text().isEmpty())
            texts << Text{label, QPalette::WindowText, QPalette::Window};
    for (QRadioButton* item : window_->findChildren<QRadioButton*>()) {
        texts << Text{item, QPalette::WindowText, QPalette::Window};
        texts << Text{item, QPalette::Text, QPalette::Base}; // the mark in the chosen circle
    }
    for (GroupBox* box : window_->findChildren<GroupBox*>())
        texts << Text{box, QPalette::WindowText, QPalette::Window};
    for (const char* edit : {"EditTempoI", "EditTempoF", "EditFPS", "EditResultado"})
        texts << Text{child(edit), QPalette::Text, QPalette::Base};
    texts << Text{child("ButCalc"), QPalette::ButtonText, QPalette::Button};
    texts << Text{child("StatusBar1"), QPalette::WindowText, QPalette::Window};
    QVERIFY(texts.size() > 20);
    for (const Text& text : texts) {
        const QPalette palette = text.widget->palette();
        const double ratio = contrast(palette.color(text.text), palette.color(text.background));
        QVERIFY2(ratio >= 4.5, qPrintable(QString("%1: contrast %2").arg(text.widget->objectName()).arg(ratio)));
    }
    // The fixed surface keeps its colour; the edits and the button follow
    // the theme.
    QCOMPARE(window_->palette().color(QPalette::Window), QColor(212, 208, 200));
    QCOMPARE(child("EditResultado")->palette().color(QPalette::Base), QColor(212, 208, 200));
    QCOMPARE(child("EditTempoI")->palette().color(QPalette::Base), theme.color(QPalette::Base));
    QCOMPARE(child("ButCalc")->palette().color(QPalette::Button), theme.color(QPalette::Button));
    QCOMPARE(child("StatusBar1")->palette().color(QPalette::Window), theme.color(QPalette::Button));

    window_.reset();
    QApplication::setPalette(before);
}

void WindowLookTest::qtMenusInTheWindowsLanguage()
{
    QVERIFY2(installQtTranslations(QLocale(QLocale::Portuguese, QLocale::Brazil)),
             "Qt's Portuguese translations are not installed (qt6-translations-l10n)");
    const auto captions = [](const QMenu& menu) {
        QStringList captions;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator())
                captions << action->text().section(u'\t', 0, 0).remove(u'&');
        return captions;
    };
    const std::unique_ptr<QMenu> editMenu(child<QLineEdit>("EditFPS")->createStandardContextMenu());
    QVERIFY(captions(*editMenu).contains(QStringLiteral("Copiar")));
    QVERIFY(captions(*editMenu).contains(QStringLiteral("Desfazer")));

    auto* field = child<MaskEdit>("EditTempoI");
    field->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral("01:02:03:04"));
    const std::unique_ptr<QMenu> fieldMenu = field->createContextMenu();
    QCOMPARE(captions(*fieldMenu), QStringList({"Recortar", "Copiar", "Colar", "Selecionar tudo"}));
    // Paste goes through the same rules as Ctrl+V.
    fieldMenu->actions().at(2)->trigger();
    QCOMPARE(field->shownText(), QStringLiteral("01:02'03\"04"));
    QVERIFY(field->isChanged());
}

// Run at QT_SCALE_FACTOR=2 as a test of its own; at 1x it checks that the
// pictures are the laid-out ones.
// Also run with fontconfig set up without the layout font and with no fonts
// at all (tests/window/fonts): the form scales to the font it gets, its
// pictures with it, and no text label runs into the control on its right.
void WindowLookTest::layoutWholeInAnyFont()
{
    const QRect form = window_->rect();
    for (const QWidget* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(form.contains(control->geometry()), qPrintable(control->objectName()));

    for (const char* name : {"Image1", "Image2"}) {
        const auto* picture = child<QLabel>(QString::fromLatin1(name));
        QVERIFY2(picture->hasScaledContents() || picture->pixmap().deviceIndependentSize().toSize() == picture->size(),
                 name);
    }

    // Where each label draws its text, whole and in its own font, touches no
    // other control beside it.
    for (const QLabel* label : window_->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->isHidden() || !label->pixmap().isNull())
            continue;
        const QRect text = textPlace(*label);
        for (const QObject* object : label->parentWidget()->children()) {
            const auto* neighbour = qobject_cast<const QWidget*>(object);
            if (!neighbour || neighbour == label || neighbour->isHidden())
                continue;
            QVERIFY2(!text.intersects(neighbour->geometry()),
                     qPrintable(label->objectName() + " runs into " + neighbour->objectName()));
        }
    }
}

// Handing the icon to the desktop at every size takes about a tenth of the
// start-up, so it waits until the window has been painted once.
void WindowLookTest::iconFollowsTheFirstPaint()
{
    closeWindow();
    QApplication::setWindowIcon(QIcon());
    application_ = std::make_unique<tempirel::toolkit::Application>(QStringLiteral("Tempirel"), errors_);
    window_ = std::make_unique<tempirel::window::TPrinc>(*application_, messages_, urls_, clipboard_, saveDialog_,
                                                         confirm_, tapeFolder_);
    QVERIFY(QApplication::windowIcon().isNull());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(window_->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

void WindowLookTest::picturesSharpOnScreensAtTwice()
{
    const qreal ratio = window_->devicePixelRatioF();
    const auto* banner = child<QLabel>("Image1");
    const auto* logo = child<QLabel>("Image2");
    // The laid-out sizes hold at any scale.
    QCOMPARE(banner->pixmap().deviceIndependentSize().toSize(), QSize(468, 60));
    QCOMPARE(logo->pixmap().deviceIndependentSize().toSize(), QSize(91, 47));
    QCOMPARE(banner->size(), QSize(468, 60));
    const QIcon glyph = child<QToolButton>("SpeedButton1")->icon();
    // The glyph as drawn: its background see-through, its question mark
    // yellow on the purple cover.
    const QImage glyphShown = glyph.pixmap(QSize(19, 18), 1.0).toImage();
    QCOMPARE(glyphShown.size(), QSize(19, 18));
    QCOMPARE(qAlpha(glyphShown.pixel(0, 17)), 0);
    QCOMPARE(glyphShown.pixel(7, 3), qRgb(255, 255, 0));
    QCOMPARE(glyphShown.pixel(3, 3), qRgb(128, 0, 128));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    const QIcon icon = QApplication::windowIcon();
    // The icon comes at every size a desktop asks for, the laid-out 32 px
    // one among them.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    QCOMPARE(icon.pixmap(QSize(48, 48), 1.0).size(), QSize(48, 48));
    if (ratio <= 1) {
        QCOMPARE(banner->pixmap().size(), QSize(468, 60));
        QCOMPARE(logo->pixmap().size(), QSize(91, 47));
        return;
    }
    // Drawn at twice the pixels rather than scaled up.
    QCOMPARE(banner->pixmap().size(), QSize(936, 120));
    QCOMPARE(logo->pixmap().size(), QSize(182, 94));
    QCOMPARE(glyph.pixmap(QSize(19, 18), 2.0).size(), QSize(38, 36));
    QCOMPARE(icon.pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
    QVERIFY(glyph.availableSizes().contains(QSize(38, 36)));
    QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
}

void WindowLookTest::brokenPictureLeftOut_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QFile banner(QStringLiteral(":/res/banner.jpg"));
    QVERIFY(banner.open(QIODevice::ReadOnly));
    const QByteArray whole = banner.readAll();
    QTest::newRow("truncated") << whole.left(whole.size() / 2) << "JPEG error: Premature end of JPEG file";
    QByteArray corrupt = whole;
    corrupt[whole.size() / 2] = '\xFF'; // a marker inside the scan
    corrupt[whole.size() / 2 + 1] = '\xD0';
    QTest::newRow("corrupt") << corrupt << "JPEG error: Corrupt JPEG data: ";
    QTest::newRow("not a JPEG") << QByteArray("GIF89a\x01\x00\x01\x00") << "JPEG error: Not a JPEG file: ";
}

// A picture that does not decode is left out, its place kept, with one line
// on standard error; the window opens with no error box.
void WindowLookTest::brokenPictureLeftOut()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    closeWindow();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("banner.jpg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();

    BannerTranslation translation(path);
    QCoreApplication::installTranslator(&translation);
    const QString said = QString::fromUtf8(standardErrorOf([this] { showWindow(); }));
    QCoreApplication::removeTranslator(&translation);
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));

    // Ours is one line; Qt may say other things of its own.
    const QStringList ours = said.split(u'\n').filter(QRegularExpression(QStringLiteral("^tempirel:")));
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours.front().startsWith("tempirel: the picture " + path + " is not shown: " + reason), qPrintable(said));
    const auto* banner = child<QLabel>("Image1");
    QVERIFY(banner->pixmap().isNull());
    QCOMPARE(banner->size(), QSize(468, 60));
    QVERIFY(!child<QLabel>("Image2")->pixmap().isNull());
}

QTEST_MAIN(WindowLookTest)
#include "WindowLookTest.moc"
