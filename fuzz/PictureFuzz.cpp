// Any bytes: the decoder gives a picture no larger than it allows, in one of
// the two formats it makes, or the picture error; never a crash, a read out
// of bounds or a hang. tools/fuzz runs it with a malloc limit, so no input
// may ask for much memory at once.

#include <QByteArrayView>
#include <QImage>

#include <cstdint>

#include "FuzzCheck.h"
#include "JpegDecoder.h"
#include "PictureError.h"

using namespace tempirel::toolkit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const QImage image = decodeJpeg(QByteArrayView(data, static_cast<qsizetype>(size)));
        FUZZ_CHECK(!image.isNull());
        FUZZ_CHECK(image.width() <= 4096 && image.height() <= 4096);
        FUZZ_CHECK(image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_Grayscale8);
    } catch (const PictureError& error) {
        FUZZ_CHECK(!error.message().empty());
    }
    return 0;
}
