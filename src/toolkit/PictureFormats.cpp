/*
 * Keeps a table of picture decoders by file extension and turns files or bytes into images with
 * them. Loading checks the extension, reads the whole file and hands the bytes to the same
 * decoding step that callers can use directly. Unknown extensions, read failures and undecodable
 * data end in PictureError, while a faulty registration throws std::invalid_argument.
 */
#include "PictureFormats.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "JpegDecoder.h"

namespace tempirel::toolkit {

namespace {

// Extensions are kept and compared in lower case without the dot, so "JPG",
// ".jpg" and "jpg" name the same format.
QString normalExtension(QStringView extension)
{
    if (extension.startsWith(u'.'))
        extension = extension.sliced(1);
    return extension.toString().toLower();
}

[[noreturn]] void throwUnknownExtension(const QString& extension)
{
    throw PictureError("Unknown picture file extension (." + extension.toStdString() + ")");
}

} // namespace

void PictureFormats::add(QStringView extension, QString description, PictureDecoder decoder)
{
    QString key = normalExtension(extension);
    if (key.isEmpty())
        throw std::invalid_argument("Picture format registered without an extension");
    if (!decoder)
        throw std::invalid_argument("Picture format registered without a decoder");

    PictureFormat format{std::move(key), std::move(description), std::move(decoder)};
    const auto known = std::find_if(formats_.begin(), formats_.end(),
                                    [&](const PictureFormat& f) { return f.extension == format.extension; });
    // Replacing in place keeps one entry per extension, so a search can stop at its first match.
    if (known != formats_.end())
        *known = std::move(format);
    else
        formats_.push_back(std::move(format));
}

std::optional<PictureFormat> PictureFormats::find(QStringView extension) const
{
    const QString key = normalExtension(extension);
    const auto known =
        std::find_if(formats_.begin(), formats_.end(), [&](const PictureFormat& f) { return f.extension == key; });
    if (known == formats_.end())
        return std::nullopt;
    // A copy, so a later registration cannot change or invalidate what the caller holds.
    return *known;
}

QImage PictureFormats::decode(QStringView extension, QByteArrayView bytes) const
{
    const std::optional<PictureFormat> format = find(extension);
    if (!format)
        throwUnknownExtension(normalExtension(extension));
    QImage image = format->decoder(bytes);
    // A decoder may report failure with a null image as well as by throwing; both reach the caller
    // as an exception.
    if (image.isNull())
        throw PictureError("Invalid picture data (." + format->extension.toStdString() + ")");
    return image;
}

QImage PictureFormats::load(const QString& path) const
{
    // The extension is checked first: a file of an unknown kind is not read.
    const QString extension = QFileInfo(path).suffix();
    if (!find(extension))
        throwUnknownExtension(normalExtension(extension));
    // The decoder sees only a view of the bytes; the temporary array holding them lives until
    // decode returns.
    return decode(extension, readPictureFile(path));
}

QByteArray readPictureFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        // readAll has no failure result of its own and may return part of the data, so the error
        // state decides.
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    throw PictureError("Cannot read picture file " + path.toStdString() + ": " + file.errorString().toStdString());
}

void registerJpegFormat(PictureFormats& formats)
{
    formats.add(u"jpeg", QStringLiteral("JPEG Image File"), decodeJpeg);
    formats.add(u"jpg", QStringLiteral("JPEG Image File"), decodeJpeg);
}

} // namespace tempirel::toolkit
