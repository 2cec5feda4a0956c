#pragma once

#include <QByteArrayView>
#include <QImage>

namespace tempirel::toolkit {

// Decodes a whole JPEG file held in memory: a colour picture to
// QImage::Format_RGB888, a grayscale one to QImage::Format_Grayscale8.
// Bytes that are empty, truncated or corrupt raise PictureError (see
// PictureError.h) with libjpeg's own words; nothing is shown half decoded, and
// libjpeg never ends the program.
//
// Not Qt's image reader: its first use looks through every image format
// plugin installed, milliseconds of start-up for our few built-in pictures.
QImage decodeJpeg(QByteArrayView bytes);

} // namespace tempirel::toolkit
