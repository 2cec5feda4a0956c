/*
 * Turns a bitmap into a glyph with a see-through background by comparing each pixel with the
 * bottom-left one; the pixmap step builds on the image step, and failures throw PictureError.
 */
#include "Glyph.h"

#include "PictureError.h"

namespace tempirel::toolkit {

QImage makeGlyphImage(const QImage& bitmap)
{
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        throw PictureError("Empty glyph bitmap");

    // Colours, not palette indices, are compared: two entries of the same
    // colour are both background.
    QImage glyph = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (glyph.isNull())
        throw PictureError("Cannot convert the glyph bitmap");

    // Alpha is masked off, so 0xFFC0C0C0 and 0x00C0C0C0 count as the same colour.
    const QRgb background = glyph.pixel(0, glyph.height() - 1) & RGB_MASK;
    for (int y = 0; y < glyph.height(); ++y) {
        // scanLine() detaches shared pixel data, so the caller's bitmap stays unchanged.
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb rgb = line[x] & RGB_MASK;
            line[x] = rgb == background ? qRgba(0, 0, 0, 0) : (rgb | 0xFF000000u);
        }
    }
    return glyph;
}

QPixmap makeGlyph(const QImage& bitmap)
{
    QPixmap pixmap = QPixmap::fromImage(makeGlyphImage(bitmap));
    if (pixmap.isNull())
        throw PictureError("Cannot make the glyph pixmap");
    return pixmap;
}

} // namespace tempirel::toolkit
