#include "main.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeySequence>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

#include "Accessibility.h"
#include "Application.h"
#include "FontCheck.h"
#include "FormScaling.h"
#include "Glyph.h"
#include "Hints.h"
#include "MaskEdit.h"
#include "MessageDialog.h"
#include "PictureError.h"
#include "PictureFormats.h"
#include "PlainEnter.h"
#include "ScreenCentring.h"
#include "TextFitting.h"
#include "UrlOpener.h"
#include "WindowTexts.h"
#include "ui_main.h"

namespace tempirel::window {

TPrinc* Princ = nullptr;

namespace {

const QColor SurfaceColour(212, 208, 200); // #D4D0C8
// Text and etched lines on that fixed surface are fixed as well, whatever the
// desktop's theme: light text of a dark theme on it could not be read.
const QColor SurfaceText(Qt::black);
const QColor SurfaceLight(Qt::white);
const QColor SurfaceShadow(128, 128, 128);

const QString LayoutFamily = QStringLiteral("MS Sans Serif");

// The layout is drawn for a small sans-serif bitmap font that Linux lacks.
// DejaVu Sans Condensed measures the same 13 pixels high at 11 and draws
// digits 6 pixels wide, so the layout needs no scaling; the fontconfig
// default (DejaVu Sans) is wider and Liberation Sans measures 12.
void useLayoutFontFallback()
{
    if (QFont::substitutes(LayoutFamily).isEmpty())
        QFont::insertSubstitution(LayoutFamily, LayoutFontFamily);
}

// Fonts by character height in pixels, as the layout is drawn for them.
QFont layoutFont(int pixelHeight, bool bold = false, bool underline = false)
{
    QFont font(LayoutFamily);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// At 15 pixels the layout font draws a time code 83 pixels wide, too wide for
// the 70 pixels inside a time code field. Liberation Sans Narrow (package
// fonts-liberation) draws it 65 pixels wide at that height; without it the
// fields draw the layout font a little smaller.
QFont timeCodeFont(int pixelHeight)
{
    QFont font = layoutFont(pixelHeight);
    if (QFontDatabase::hasFamily(TimeCodeFontFamily))
        font.setFamily(TimeCodeFontFamily);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A picture of the layout for a screen at the given device pixel ratio: above
// 1, the "@2x" drawing of it, which keeps the laid-out size with twice the
// pixels, so that its text stays sharp.
QPixmap layoutPicture(const toolkit::PictureFormats& pictures, const QString& name, qreal ratio)
{
    if (ratio > 1) {
        const QString sharp = QString(name).replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));
        if (QFile::exists(sharp)) {
            QPixmap picture = QPixmap::fromImage(pictures.load(sharp));
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return QPixmap::fromImage(pictures.load(name));
}

// A picture drawn pixel by pixel (the glyph, the icon) doubled without
// smoothing, so that at 2x its pixels stay sharp squares.
QPixmap doubledPixels(const QPixmap& picture)
{
    QPixmap doubled = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2);
    return doubled;
}

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

TPrinc::TPrinc(toolkit::Application& application, base::MessageDialog& messages, toolkit::UrlOpener& urls,
               const toolkit::PictureFormats& pictures, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::TPrinc>()), application_(application), messages_(messages), urls_(urls)
{
    useLayoutFontFallback();
    setFont(layoutFont(11));
    ui_->setupUi(this);

    ActionList1 = new QActionGroup(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    ActCalc = new QAction(QStringLiteral("="), ActionList1);
    ActCalc->setObjectName(QStringLiteral("ActCalc"));
    ActCalc->setProperty("hint",
                         QCoreApplication::translate("TPrinc", "Calcular|Calcular o resultado (Ctrl+ENTER)"));
    // Ctrl with either Enter key, and no other modifier.
    ActCalc->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    ActCalc->setShortcutContext(Qt::WindowShortcut);
    addAction(ActCalc);
    ui_->ButCalc->setText(ActCalc->text());
    toolkit::answerPlainEnterOnly(*ui_->ButCalc);

    ui_->Label3->setText(WebSiteHost());
    ui_->EditTempoI->setErrorBoundary(application_);
    ui_->EditTempoF->setErrorBoundary(application_);
    setUpLook(pictures);
    bindHandlers();
    chainTabOrder();
    describeForAssistiveTechnology();

    // Ctrl+Q and Ctrl+W close the window, as in other desktop programs; like
    // the close box, a changed incomplete field does not hold them up.
    auto* closeWindow = new QAction(this);
    closeWindow->setObjectName(QStringLiteral("closeWindow"));
    closeWindow->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
    closeWindow->setShortcutContext(Qt::WindowShortcut);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    addAction(closeWindow);

    setFixedSize(size());
    toolkit::scaleForm(*this, 13);
    toolkit::keepLabelsClear(*this);
    fitStatusFont();
    resultFont_ = ui_->EditResultado->font();
    toolkit::setTextShownWhole(*ui_->EditResultado, ui_->EditResultado->text(), resultFont_);
    toolkit::centreOnScreen(*this);

    hints_ = std::make_unique<toolkit::HintManager>([this](const QString& text) { ui_->StatusBar1->showMessage(text); });
    ui_->StatusBar1->showMessage(QCoreApplication::translate(
        "TPrinc", "Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas"));
    ui_->EditTempoI->setFocus(Qt::OtherFocusReason);
}

TPrinc::~TPrinc() = default;

void TPrinc::setUpLook(const toolkit::PictureFormats& pictures)
{
    // The surface and what is drawn on it; the children take these roles
    // from the window. The edits and the button keep the theme's colours for
    // their own background and text.
    QPalette surface = palette();
    surface.setColor(QPalette::Window, SurfaceColour);
    surface.setColor(QPalette::WindowText, SurfaceText);
    surface.setColor(QPalette::Light, SurfaceLight);
    surface.setColor(QPalette::Dark, SurfaceShadow);
    setPalette(surface);
    const std::initializer_list<QWidget*> ownSurface{ui_->TotalFr1, ui_->TotalFr2, ui_->TotalFr3, ui_->Label7,
                                                     ui_->Label8,   ui_->Label9,   ui_->GroupBox1};
    for (QWidget* widget : ownSurface)
        setColour(widget, QPalette::Window, SurfaceColour);
    setColour(ui_->EditResultado, QPalette::Base, SurfaceColour);
    setColour(ui_->EditResultado, QPalette::Text, SurfaceText);
    setColour(ui_->Panel1, QPalette::Window, Qt::black);
    // The circles of the operation group stand on the fixed surface too:
    // white with a black mark, as on a light theme.
    setColour(ui_->RGOp, QPalette::Base, SurfaceLight);
    setColour(ui_->RGOp, QPalette::Text, SurfaceText);

    // The status bar paints its own background in the desktop's button
    // colour, with the desktop's text colour on it and its status font.
    QPalette status = ui_->StatusBar1->palette();
    status.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    status.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    ui_->StatusBar1->setPalette(status);
    ui_->StatusBar1->setAutoFillBackground(true);

    ui_->Label5->setFont(layoutFont(19, true));
    ui_->EditTempoI->setFont(timeCodeFont(15));
    ui_->EditTempoF->setFont(timeCodeFont(15));
    ui_->EditResultado->setFont(timeCodeFont(15));
    ui_->EditFPS->setFont(layoutFont(13));
    ui_->Label3->setFont(layoutFont(11, false, true));

    const qreal ratio = devicePixelRatioF();
    ui_->Image1->setPixmap(layoutPicture(pictures, QStringLiteral(":/res/banner.jpg"), ratio));
    ui_->Image2->setPixmap(layoutPicture(pictures, QStringLiteral(":/res/logo.jpg"), ratio));
    // Labels and pictures take the size of their text or picture; the panel
    // keeps its own.
    for (QLabel* label : findChildren<QLabel*>())
        if (label != ui_->Panel1)
            label->adjustSize();
    QFile glyph(QStringLiteral(":/res/help-glyph.bmp"));
    if (!glyph.open(QIODevice::ReadOnly))
        throw toolkit::PictureError("Cannot read picture file " + glyph.fileName().toStdString());
    const QPixmap glyphPicture = toolkit::makeGlyph(toolkit::decodeBitmap(glyph.readAll()));
    QIcon glyphIcon(glyphPicture);
    glyphIcon.addPixmap(doubledPixels(glyphPicture));
    ui_->SpeedButton1->setIcon(glyphIcon);
}

void TPrinc::installWindowIcon()
{
    // The program's icon, for this window and every box and dialog alike.
    const QPixmap iconPicture(QStringLiteral(":/res/tempirel.png"));
    QIcon icon(iconPicture);
    icon.addPixmap(doubledPixels(iconPicture));
    // The drawn desktop icons for the sizes a task switcher or a dock asks
    // for.
    for (const int size : {16, 24, 48, 128, 256})
        icon.addFile(QStringLiteral(":/res/icons/tempirel-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

void TPrinc::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The icon goes to the desktop at every size at once, which costs about
    // a tenth of the start-up: it follows the first paint instead of
    // holding it up.
    if (!iconRequested_) {
        iconRequested_ = true;
        QTimer::singleShot(0, this, [this] { application_.run([this] { installWindowIcon(); }); });
    }
}

void TPrinc::fitStatusFont()
{
    // The desktop's status font, a little smaller where the longest hint
    // would not fit the status bar whole: its size is the desktop's, but the
    // window's width is the layout's. The bar keeps some pixels of margin.
    QString longest = ui_->StatusBar1->currentMessage();
    for (const QWidget* widget : findChildren<QWidget*>()) {
        const QString hint = toolkit::longHint(widget->property("hint").toString());
        if (hint.size() > longest.size())
            longest = hint;
    }
    QFont font = QApplication::font("QStatusBar");
    if (const int pixelSize = QFontInfo(font).pixelSize(); pixelSize > 0) // none without any font
        font.setPixelSize(pixelSize);
    ui_->StatusBar1->setFont(toolkit::fontFittingWidth(font, longest, ui_->StatusBar1->width() - 12));
}

void TPrinc::chainTabOrder()
{
    // The operation group stands between the two time codes; of its items
    // only the chosen one is a tab stop.
    QWidget* previous = ui_->EditTempoI;
    for (int i = 0; QRadioButton* item = ui_->RGOp->button(i); ++i) {
        setTabOrder(previous, item);
        previous = item;
    }
    setTabOrder(previous, ui_->EditTempoF);
}

void TPrinc::describeForAssistiveTechnology()
{
    // Roles and labels first: they choose the interface that Qt then keeps.
    toolkit::setAccessibleRole(this, QAccessible::Window);
    // The frame rate is named by its label; each count by its operand and
    // the column's heading.
    ui_->Label1->setBuddy(ui_->EditFPS);
    toolkit::setLabelledBy(ui_->TotalFr1, {ui_->EditTempoI, ui_->Label4});
    toolkit::setLabelledBy(ui_->TotalFr2, {ui_->EditTempoF, ui_->Label4});
    toolkit::setLabelledBy(ui_->TotalFr3, {ui_->EditResultado, ui_->Label4});
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QString hint = widget->property("hint").toString();
        if (!hint.isEmpty())
            widget->setAccessibleDescription(toolkit::longHint(hint));
    }
    const auto translated = [](const char* text) { return QCoreApplication::translate("TPrinc", text); };
    for (const AccessibleText& text : accessibleTexts()) {
        auto* widget = findChild<QWidget*>(QLatin1String(text.component));
        Q_ASSERT(widget);
        if (!widget)
            continue;
        if (*text.name)
            widget->setAccessibleName(translated(text.name));
        if (*text.description)
            widget->setAccessibleDescription(translated(text.description));
    }
    const auto operations = operationNames();
    for (std::size_t i = 0; i < operations.size(); ++i)
        if (QRadioButton* item = ui_->RGOp->button(static_cast<int>(i))) {
            item->setAccessibleName(translated(operations[i]));
            item->setAccessibleDescription(ui_->RGOp->accessibleDescription());
        }

    // The status bar is named as such; what it shows is its description.
    connect(ui_->StatusBar1, &QStatusBar::messageChanged, ui_->StatusBar1, &QWidget::setAccessibleDescription);
}

void TPrinc::bindHandlers()
{
    // Every handler runs inside the application's error report, so that no
    // exception reaches Qt.
    const auto guarded = [this](void (TPrinc::*handler)()) {
        return [this, handler] { application_.run([this, handler] { (this->*handler)(); }); };
    };
    connect(ActCalc, &QAction::triggered, this, guarded(&TPrinc::ActCalcExecute));
    connect(ui_->ButCalc, &QPushButton::clicked, ActCalc, &QAction::trigger);
    connect(ui_->Label3, &toolkit::ClickableLabel::clicked, this, guarded(&TPrinc::Label3Click));
    connect(ui_->Image1, &toolkit::ClickableLabel::clicked, this, guarded(&TPrinc::Label3Click));
    connect(ui_->Image2, &toolkit::ClickableLabel::clicked, this, guarded(&TPrinc::Label3Click));
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, guarded(&TPrinc::SpeedButton1Click));
}

void TPrinc::ActCalcExecute()
{
    core::calcExecute(*this, *this, messages_);
}

void TPrinc::Label3Click()
{
    urls_.open(QStringLiteral("http://") + WebSiteHost());
}

void TPrinc::SpeedButton1Click()
{
    messages_.showMessage(aboutText());
}

namespace {

// A control's text in UTF-8, kept in `store` for as long as the view given
// out is read.
std::string_view utf8Text(const QString& text, QByteArray& store)
{
    store = text.toUtf8();
    return {store.constData(), static_cast<std::size_t>(store.size())};
}

} // namespace

std::string_view TPrinc::frameRateText()
{
    return utf8Text(ui_->EditFPS->text(), frameRateUtf8_);
}

std::string_view TPrinc::firstTimeCodeText()
{
    return utf8Text(ui_->EditTempoI->text(), firstTimeCodeUtf8_);
}

std::string_view TPrinc::secondTimeCodeText()
{
    return utf8Text(ui_->EditTempoF->text(), secondTimeCodeUtf8_);
}

std::int32_t TPrinc::operation()
{
    return ui_->RGOp->itemIndex();
}

namespace {

// A frame count label widens to fit its number.
void setCount(QLabel* label, std::string_view text)
{
    label->setText(toQString(text));
    label->adjustSize();
}

} // namespace

void TPrinc::setFirstFrames(std::string_view text)
{
    setCount(ui_->TotalFr1, text);
}

void TPrinc::setSecondFrames(std::string_view text)
{
    setCount(ui_->TotalFr2, text);
}

void TPrinc::setResultTimeCode(std::string_view text)
{
    // Shown whole and from its start, however long.
    toolkit::setTextShownWhole(*ui_->EditResultado, toQString(text), resultFont_);
}

void TPrinc::setResultFrames(std::string_view text)
{
    setCount(ui_->TotalFr3, text);
}

} // namespace tempirel::window
