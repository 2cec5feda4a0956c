#pragma once

#include <QByteArrayView>
#include <QImage>

namespace tempirel::toolkit {

// Decodes a whole JPEG file held in memory with TurboJPEG: a colour picture to
// QImage::Format_RGB888, a grayscale one to QImage::Format_Grayscale8.
// Bytes that are empty, truncated or corrupt (anything TurboJPEG warns
// about), a progressive picture of more than TurboJPEG's 500 scans and a
// picture over 4096 pixels a side raise PictureError (see PictureError.h)
// with TurboJPEG's own words; nothing is shown half decoded.
//
// Not Qt's image reader: its first use looks through every image format
// plugin installed, milliseconds of start-up for our few built-in pictures.
QImage decodeJpeg(QByteArrayView bytes);

} // namespace tempirel::toolkit
