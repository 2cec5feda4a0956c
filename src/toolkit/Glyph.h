#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>

namespace tempirel::toolkit {

// A speed button's glyph is a small bitmap whose bottom-left pixel gives the
// background colour: every pixel of that colour is drawn see-through. The
// button's pressed and disabled looks come from this one image (QIcon
// derives them).

// Decodes an uncompressed bitmap file (BMP): 1, 4 or 8 bits with a palette,
// or 24 or 32 bits, bottom row first or top row first, at most 4096 pixels
// a side. Throws PictureError ("Invalid bitmap") for anything else.
QImage decodeBitmap(QByteArrayView bytes);

// The bitmap as ARGB32 with every pixel of the bottom-left pixel's colour
// (compared without alpha) made fully transparent; other pixels keep their
// colour, opaque. Throws PictureError for a null or empty image.
QImage makeGlyphImage(const QImage& bitmap);

// The same, ready for a button. Needs the GUI application to exist.
QPixmap makeGlyph(const QImage& bitmap);

} // namespace tempirel::toolkit
