#include "WindowLook.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QStatusBar>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "FontCheck.h"
#include "Glyph.h"
#include "HelpGlyph.h"
#include "Hints.h"
#include "LayoutPicture.h"
#include "PictureError.h"
#include "TextFitting.h"
#include "ui_main.h"

namespace tempirel::window {

namespace {

const QColor SurfaceColour(212, 208, 200); // #D4D0C8
// Text and etched lines on that fixed surface are fixed as well, whatever the
// desktop's theme: light text of a dark theme on it could not be read.
const QColor SurfaceText(Qt::black);
const QColor SurfaceLight(Qt::white);
const QColor SurfaceShadow(128, 128, 128);

const QString LayoutFamily = QStringLiteral("MS Sans Serif");

// The layout is drawn for a small sans-serif bitmap font that Linux lacks
// (Windows has it as a bitmap font, and its outline face stands in).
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

// Shows a picture of the layout on its label, at the window's ratio; false,
// with a line on standard error, when it does not decode.
bool showLayoutPicture(QLabel& label, const QString& path, qreal ratio)
{
    try {
        label.setPixmap(toolkit::loadLayoutPicture(path, ratio));
        return true;
    } catch (const toolkit::PictureError& error) {
        std::fprintf(stderr, "tempirel: the picture %s is not shown: %s\n", qPrintable(path), error.what());
        return false;
    }
}

// The about button's glyph as drawn, its background still opaque. Built in
// as pixel data: no picture file to read and decode at start-up.
QImage helpGlyphBitmap()
{
    QImage bitmap(helpglyph::Width, helpglyph::Height, QImage::Format_Indexed8);
    bitmap.setColorTable(QList<QRgb>(std::begin(helpglyph::Palette), std::end(helpglyph::Palette)));
    for (int y = 0; y < helpglyph::Height; ++y)
        std::copy_n(helpglyph::Pixels[y], helpglyph::Width, bitmap.scanLine(y));
    return bitmap;
}

// A picture drawn pixel by pixel (the glyph, the icon) doubled without
// smoothing, so that at 2x its pixels stay sharp squares.
QPixmap doubledPixels(const QPixmap& picture)
{
    QPixmap doubled = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    doubled.setDevicePixelRatio(2);
    return doubled;
}

} // namespace

void setLayoutFont(QWidget& window)
{
    useLayoutFontFallback();
    window.setFont(layoutFont(11));
}

void setUpLook(QWidget& window, Ui::TPrinc& ui)
{
    // The surface and what is drawn on it; the children take these roles
    // from the window. The edits and the button keep the theme's colours for
    // their own background and text.
    QPalette surface = window.palette();
    surface.setColor(QPalette::Window, SurfaceColour);
    surface.setColor(QPalette::WindowText, SurfaceText);
    surface.setColor(QPalette::Light, SurfaceLight);
    surface.setColor(QPalette::Dark, SurfaceShadow);
    window.setPalette(surface);
    const std::initializer_list<QWidget*> ownSurface{ui.TotalFr1, ui.TotalFr2, ui.TotalFr3, ui.Label7,
                                                     ui.Label8,   ui.Label9,   ui.GroupBox1};
    for (QWidget* widget : ownSurface)
        setColour(widget, QPalette::Window, SurfaceColour);
    setColour(ui.EditResultado, QPalette::Base, SurfaceColour);
    setColour(ui.EditResultado, QPalette::Text, SurfaceText);
    setColour(ui.Panel1, QPalette::Window, Qt::black);
    // The circles of the operation group stand on the fixed surface too:
    // white with a black mark, as on a light theme.
    setColour(ui.RGOp, QPalette::Base, SurfaceLight);
    setColour(ui.RGOp, QPalette::Text, SurfaceText);
    // So does the Drop-frame box.
    setColour(ui.CheckDropFrame, QPalette::Base, SurfaceLight);
    setColour(ui.CheckDropFrame, QPalette::Text, SurfaceText);

    // The status bar paints its own background in the desktop's button
    // colour, with the desktop's text colour on it and its status font.
    QPalette status = ui.StatusBar1->palette();
    status.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    status.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    ui.StatusBar1->setPalette(status);
    ui.StatusBar1->setAutoFillBackground(true);

    ui.Label5->setFont(layoutFont(19, true));
    ui.EditTempoI->setFont(timeCodeFont(15));
    ui.EditTempoF->setFont(timeCodeFont(15));
    ui.EditResultado->setFont(timeCodeFont(15));
    ui.EditFPS->setFont(layoutFont(13));
    ui.Label3->setFont(layoutFont(11, false, true));

    const qreal ratio = window.devicePixelRatioF();
    // The banner's words are drawn into the picture, so the picture itself is
    // what the translation gives.
    //: The banner picture in this language (drawn by tools/draw-artwork).
    const QString banner = QCoreApplication::translate("TPrinc", ":/res/banner.jpg");
    QList<const QLabel*> keepTheirPlace{ui.Panel1};
    if (!showLayoutPicture(*ui.Image1, banner, ratio))
        keepTheirPlace << ui.Image1;
    if (!showLayoutPicture(*ui.Image2, QStringLiteral(":/res/logo.jpg"), ratio))
        keepTheirPlace << ui.Image2;
    // Labels and pictures take the size of their text or picture; the panel,
    // and a picture left out, keep their own.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (!keepTheirPlace.contains(label))
            label->adjustSize();
    const QPixmap glyphPicture = toolkit::makeGlyph(helpGlyphBitmap());
    QIcon glyphIcon(glyphPicture);
    glyphIcon.addPixmap(doubledPixels(glyphPicture));
    ui.SpeedButton1->setIcon(glyphIcon);
}

void fitStatusFont(const QWidget& window, QStatusBar& statusBar)
{
    // Its size is the desktop's, but the window's width is the layout's. The
    // bar keeps some pixels of margin.
    QString longest = statusBar.currentMessage();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString hint = toolkit::longHint(widget->property(toolkit::HintProperty).toString());
        if (hint.size() > longest.size())
            longest = hint;
    }
    QFont font = QApplication::font("QStatusBar");
    if (const int pixelSize = QFontInfo(font).pixelSize(); pixelSize > 0) // none without any font
        font.setPixelSize(pixelSize);
    statusBar.setFont(toolkit::fontFittingWidth(font, longest, statusBar.width() - 12));
}

void installWindowIcon()
{
    const QPixmap iconPicture(QStringLiteral(":/res/tempirel.png"));
    QIcon icon(iconPicture);
    icon.addPixmap(doubledPixels(iconPicture));
    // The drawn desktop icons for the sizes a task switcher or a dock asks
    // for.
    for (const int size : {16, 24, 48, 128, 256})
        icon.addFile(QStringLiteral(":/res/icons/tempirel-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace tempirel::window
