#pragma once

#include <QImage>
#include <QPixmap>

namespace tempirel::toolkit {

// A speed button's glyph is a small bitmap whose bottom-left pixel gives the
// background colour: every pixel of that colour is drawn see-through. The
// button's pressed and disabled looks come from this one image (QIcon
// derives them).

// The bitmap as ARGB32 with every pixel of the bottom-left pixel's colour
// (compared without alpha) made fully transparent; other pixels keep their
// colour, opaque. Throws PictureError for a null or empty image.
QImage makeGlyphImage(const QImage& bitmap);

// The same, ready for a button. Needs the GUI application to exist.
QPixmap makeGlyph(const QImage& bitmap);

} // namespace tempirel::toolkit
