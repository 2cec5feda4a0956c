#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

#include "PictureError.h"

namespace tempirel::toolkit {

// Turns the whole contents of a picture file into an image. Throws
// PictureError when the bytes are not a picture it can read.
using PictureDecoder = std::function<QImage(QByteArrayView bytes)>;

struct PictureFormat {
    QString extension;   // lower case, without the dot: "jpg"
    QString description; // "JPEG Image File"
    PictureDecoder decoder;
};

// The picture formats known by file extension. Start-up owns the one the
// window's pictures are read with; tests make their own.
class PictureFormats {
public:
    // Adds a format, or replaces the one already registered under the same
    // extension (the newest registration wins). The extension is taken in
    // any case, with or without its leading dot. Throws std::invalid_argument
    // for an empty extension or a missing decoder.
    void add(QStringView extension, QString description, PictureDecoder decoder);

    // The format of an extension, in any case, with or without its dot.
    std::optional<PictureFormat> find(QStringView extension) const;

    // Decodes bytes with the format of an extension: what load does once it
    // has the file's bytes, and what the fuzzer feeds without a file.
    // Throws PictureError for an unknown extension or undecodable bytes.
    QImage decode(QStringView extension, QByteArrayView bytes) const;

    // Reads a file, or a Qt resource (":/..."), and decodes it with the format
    // of its extension. Throws PictureError for an unknown extension, a
    // file that cannot be read or bytes that do not decode.
    QImage load(const QString& path) const;

private:
    std::vector<PictureFormat> formats_;
};

// The whole contents of a picture file or Qt resource. Throws PictureError
// when it cannot be read.
QByteArray readPictureFile(const QString& path);

// Registers the JPEG decoder under "jpeg" and "jpg" as "JPEG Image File".
void registerJpegFormat(PictureFormats& formats);

} // namespace tempirel::toolkit
