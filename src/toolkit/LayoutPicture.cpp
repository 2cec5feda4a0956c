#include "LayoutPicture.h"

#include <QFile>

#include "JpegDecoder.h"
#include "PictureError.h"

namespace tempirel::toolkit {

namespace {

QPixmap decodedFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return QPixmap::fromImage(decodeJpeg(bytes));
    }
    throw PictureError("Cannot read picture file " + path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace

QPixmap loadLayoutPicture(const QString& path, qreal ratio)
{
    if (ratio > 1) {
        const QString sharp = QString(path).replace(QStringLiteral(".jpg"), QStringLiteral("@2x.jpg"));
        if (QFile::exists(sharp)) {
            QPixmap picture = decodedFile(sharp);
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return decodedFile(path);
}

} // namespace tempirel::toolkit
