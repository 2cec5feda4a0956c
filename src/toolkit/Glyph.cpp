#include "Glyph.h"

#include <QList>

#include <cstdint>
#include <optional>

#include "PictureError.h"

namespace tempirel::toolkit {

namespace {

// The little-endian fields of a bitmap file, read without going past its
// end: a read beyond it gives nothing.
class BitmapBytes {
public:
    explicit BitmapBytes(QByteArrayView bytes) : bytes_(bytes) {}

    std::optional<std::uint32_t> unsignedAt(qsizetype offset, int size) const
    {
        if (offset < 0 || offset > bytes_.size() - size)
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | static_cast<std::uint8_t>(bytes_[offset + i]);
        return value;
    }
    std::optional<std::int32_t> signedAt(qsizetype offset) const
    {
        const auto value = unsignedAt(offset, 4);
        return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
    }
    std::uint8_t byteAt(qsizetype offset) const { return static_cast<std::uint8_t>(bytes_[offset]); }
    qsizetype size() const { return bytes_.size(); }

private:
    QByteArrayView bytes_;
};

[[noreturn]] void invalidBitmap()
{
    throw PictureError("Invalid bitmap");
}

// Far more than a glyph needs, and little enough to allocate.
constexpr std::int32_t MaxBitmapSide = 4096;

} // namespace

QImage decodeBitmap(QByteArrayView bytes)
{
    // Read here rather than by Qt's image reader, whose first use in a
    // process looks through every image format plugin installed: a few
    // milliseconds of the start-up, for a glyph of a few hundred bytes.
    const BitmapBytes file(bytes);
    constexpr qsizetype InfoStart = 14;
    const auto infoSize = file.unsignedAt(InfoStart, 4);
    const auto pixelStart = file.unsignedAt(10, 4);
    const auto width = file.signedAt(InfoStart + 4);
    const auto height = file.signedAt(InfoStart + 8);
    const auto planes = file.unsignedAt(InfoStart + 12, 2);
    const auto depth = file.unsignedAt(InfoStart + 14, 2);
    const auto compression = file.unsignedAt(InfoStart + 16, 4);
    const auto coloursUsed = file.unsignedAt(InfoStart + 32, 4);
    if (file.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M' || !infoSize || *infoSize < 40 || !pixelStart ||
        !width || !height || !planes || *planes != 1 || !depth || !compression || *compression != 0 || !coloursUsed)
        invalidBitmap();
    const std::uint32_t bits = *depth;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        invalidBitmap();
    // A negative height is stored top row first; a positive one bottom first.
    const bool topDown = *height < 0;
    const std::int64_t rows = topDown ? -std::int64_t(*height) : *height;
    if (*width <= 0 || *width > MaxBitmapSide || rows <= 0 || rows > MaxBitmapSide)
        invalidBitmap();

    QList<QRgb> palette;
    if (bits <= 8) {
        const std::uint32_t entries = *coloursUsed == 0 ? 1u << bits : *coloursUsed;
        if (entries > (1u << bits))
            invalidBitmap();
        const qsizetype paletteStart = InfoStart + *infoSize;
        for (std::uint32_t i = 0; i < entries; ++i) {
            const auto bgr = file.unsignedAt(paletteStart + 4 * qsizetype(i), 4);
            if (!bgr)
                invalidBitmap();
            palette << (0xFF000000u | (*bgr & 0xFFFFFFu));
        }
    }

    // Each row takes whole 32-bit words.
    const std::int64_t rowBytes = (std::int64_t(*width) * bits + 31) / 32 * 4;
    if (std::int64_t(*pixelStart) + rowBytes * rows > file.size())
        invalidBitmap();

    QImage image(*width, int(rows), QImage::Format_RGB32);
    if (image.isNull())
        invalidBitmap();
    for (std::int64_t row = 0; row < rows; ++row) {
        const qsizetype start = qsizetype(*pixelStart + rowBytes * row);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(int(topDown ? row : rows - 1 - row)));
        for (std::int32_t x = 0; x < *width; ++x) {
            if (bits > 8) {
                const qsizetype at = start + qsizetype(x) * (bits / 8);
                line[x] = qRgb(file.byteAt(at + 2), file.byteAt(at + 1), file.byteAt(at));
                continue;
            }
            const std::uint32_t bitOffset = std::uint32_t(x) * bits;
            const std::uint8_t packed = file.byteAt(start + bitOffset / 8);
            const std::uint32_t index = (packed >> (8 - bits - bitOffset % 8)) & ((1u << bits) - 1);
            if (index >= std::uint32_t(palette.size()))
                invalidBitmap();
            line[x] = palette[index];
        }
    }
    return image;
}

QImage makeGlyphImage(const QImage& bitmap)
{
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0)
        throw PictureError("Empty glyph bitmap");

    // Colours, not palette indices, are compared: two entries of the same
    // colour are both background.
    QImage glyph = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (glyph.isNull())
        throw PictureError("Cannot convert the glyph bitmap");

    const QRgb background = glyph.pixel(0, glyph.height() - 1) & RGB_MASK;
    for (int y = 0; y < glyph.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb rgb = line[x] & RGB_MASK;
            line[x] = rgb == background ? qRgba(0, 0, 0, 0) : (rgb | 0xFF000000u);
        }
    }
    return glyph;
}

QPixmap makeGlyph(const QImage& bitmap)
{
    QPixmap pixmap = QPixmap::fromImage(makeGlyphImage(bitmap));
    if (pixmap.isNull())
        throw PictureError("Cannot make the glyph pixmap");
    return pixmap;
}

} // namespace tempirel::toolkit
