/*
 * Holds picture decoders in a list searched by normalized extension, and decodes either bytes in
 * memory or a whole file. Registration rejects an empty extension or missing decoder with
 * std::invalid_argument; later failures found here raise EInvalidGraphic. Loading does its own
 * lookup and decoding instead of going through Decode, so a change to the decoding steps has to be
 * made in both.
 */
#include "Pictures.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "JpegDecoder.h"

namespace {

// Extensions are kept and compared in lower case without the dot, so "JPG",
// ".jpg" and "jpg" name the same format.
QString NormalExtension(QStringView extension)
{
    // Strips one leading dot only; the view is copied into a string before the case is changed.
    if (extension.startsWith(u'.'))
        extension = extension.sliced(1);
    return extension.toString().toLower();
}

[[noreturn]] void ThrowUnknownExtension(const QString& extension)
{
    throw EInvalidGraphic("Unknown picture file extension (." + extension.toStdString() + ")");
}

}  // namespace

void PictureFormats::Register(QStringView extension, QString description, PictureDecoder decoder)
{
    QString key = NormalExtension(extension);
    // Tested after normalizing, so "." alone is refused too.
    if (key.isEmpty())
        throw std::invalid_argument("Picture format registered without an extension");
    if (!decoder)
        throw std::invalid_argument("Picture format registered without a decoder");

    PictureFormat format{std::move(key), std::move(description), std::move(decoder)};
    // The key has been moved into format by now, so the comparison must read it from there.
    const auto known = std::find_if(formats_.begin(), formats_.end(),
        [&](const PictureFormat& f) { return f.extension == format.extension; });
    if (known != formats_.end())
        *known = std::move(format);
    else
        formats_.push_back(std::move(format));
}

std::optional<PictureFormat> PictureFormats::Find(QStringView extension) const
{
    const QString key = NormalExtension(extension);
    const auto known = std::find_if(formats_.begin(), formats_.end(),
        [&](const PictureFormat& f) { return f.extension == key; });
    if (known == formats_.end())
        return std::nullopt;
    // Returns a copy with its own decoder, independent of later changes to the list.
    return *known;
}

QImage PictureFormats::Decode(QStringView extension, QByteArrayView bytes) const
{
    const std::optional<PictureFormat> format = Find(extension);
    if (!format)
        ThrowUnknownExtension(NormalExtension(extension));
    QImage image = format->decoder(bytes);
    // Here only the extension can be named, as bytes come without a path; Load names the file
    // instead.
    if (image.isNull())
        throw EInvalidGraphic("Invalid picture data (." + format->extension.toStdString() + ")");
    return image;
}

QImage PictureFormats::Load(const QString& path) const
{
    // The extension is checked first: a file of an unknown kind is not read.
    const QString extension = NormalExtension(QFileInfo(path).suffix());
    const std::optional<PictureFormat> format = Find(extension);
    if (!format)
        ThrowUnknownExtension(extension);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInvalidGraphic("Cannot read picture file " + path.toStdString() + ": "
                              + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    // Checked after reading, because a read that breaks off can still return the bytes it got.
    if (file.error() != QFileDevice::NoError)
        throw EInvalidGraphic("Cannot read picture file " + path.toStdString() + ": "
                              + file.errorString().toStdString());

    // The decoder gets a view into bytes, which stays alive to the end of this method.
    QImage image = format->decoder(bytes);
    if (image.isNull())
        throw EInvalidGraphic("Invalid picture file " + path.toStdString());
    return image;
}

void RegisterJpegFormat(PictureFormats& formats)
{
    // Both spellings need an entry of their own, since lookup compares whole extensions.
    formats.Register(u"jpeg", QStringLiteral("JPEG Image File"), DecodeJpeg);
    formats.Register(u"jpg", QStringLiteral("JPEG Image File"), DecodeJpeg);
}
