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
// Qt's own JPEG reader, over the same libjpeg-turbo, gives the same pixels,
// but it shows a truncated or corrupt picture filled out with grey, and its
// allocation limit bounds only the decoded image: neither libjpeg's working
// memory nor the number of scans. Hence a decoder of our own.
QImage decodeJpeg(QByteArrayView bytes);

} // namespace tempirel::toolkit
