#include "JpegDecoder.h"

#include <turbojpeg.h>

#include <memory>
#include <string>

#include "PictureError.h"

namespace tempirel::toolkit {

namespace {

// TurboJPEG 2.1 sets no limit on a picture's size; ours have a few hundred
// pixels a side, and 4096 keeps a decoded picture within 48 MiB.
constexpr int MaxPictureSide = 4096;

struct Destroy {
    void operator()(void* handle) const noexcept { tjDestroy(handle); }
};

[[noreturn]] void refuse(const std::string& reason) { throw PictureError("JPEG error: " + reason); }

} // namespace

QImage decodeJpeg(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        refuse("Empty input file");
    const std::unique_ptr<void, Destroy> decoder(tjInitDecompress());
    if (!decoder)
        refuse(tjGetErrorStr2(nullptr));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());
    int width = 0, height = 0, subsampling = 0, colourSpace = 0;
    if (tjDecompressHeader3(decoder.get(), data, size, &width, &height, &subsampling, &colourSpace) != 0)
        refuse(tjGetErrorStr2(decoder.get()));
    if (width > MaxPictureSide || height > MaxPictureSide)
        refuse("Picture too large (" + std::to_string(width) + " x " + std::to_string(height) + ")");
    const bool grey = colourSpace == TJCS_GRAY;
    QImage image(width, height, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (image.isNull())
        refuse("Cannot allocate a picture of " + std::to_string(width) + " x " + std::to_string(height));
    // A warning (a truncated or corrupt picture, which TurboJPEG would fill
    // out with grey) is an error, and so is a progressive picture of more
    // than 500 scans, each of which walks the whole picture again.
    if (tjDecompress2(decoder.get(), data, size, image.bits(), width, static_cast<int>(image.bytesPerLine()), height,
                      grey ? TJPF_GRAY : TJPF_RGB, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        refuse(tjGetErrorStr2(decoder.get()));
    return image;
}

} // namespace tempirel::toolkit
