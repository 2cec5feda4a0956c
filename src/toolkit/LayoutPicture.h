#pragma once

#include <QPixmap>
#include <QString>

namespace tempirel::toolkit {

// A picture of a form's layout, a JPEG file or Qt resource (":/..."), for a
// screen at the given device pixel ratio: above 1, its "@2x" drawing where
// there is one ("banner.jpg" has "banner@2x.jpg"), which keeps the laid-out
// size with twice the pixels, so that its text stays sharp. Throws
// PictureError (see PictureError.h) when the file cannot be read or does not
// decode.
//
// Not Qt's own "@2x" lookup (QIcon::addFile, QImageReader): it decodes with
// Qt's image plugins, and ours go through our decoder (JpegDecoder.h).
QPixmap loadLayoutPicture(const QString& path, qreal ratio);

} // namespace tempirel::toolkit
