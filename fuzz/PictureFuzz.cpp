// Any bytes under any of a few extensions: the picture layer gives a picture
// no larger than it allows, in one of the two formats the decoder makes, or
// the picture error; never a crash, a read out of bounds or a hang.
// tools/fuzz runs it with a malloc limit, so no input may ask for much memory.

#include <QByteArrayView>
#include <QImage>
#include <QStringView>

#include <cstdint>

#include "FuzzCheck.h"
#include "PictureError.h"
#include "PictureFormats.h"

using namespace tempirel::toolkit;

namespace {

// The first byte picks one: the registered names in their spellings, and
// extensions that no format has.
constexpr QStringView Extensions[] = {u"jpg", u"JPG", u".jpeg", u"Jpeg", u"png", u"", u"."};

const PictureFormats& jpegFormats()
{
    static const PictureFormats registry = [] {
        PictureFormats made;
        registerJpegFormat(made);
        return made;
    }();
    return registry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr std::size_t extensionCount = sizeof Extensions / sizeof Extensions[0];
    const QStringView extension = Extensions[data[0] % extensionCount];
    const QByteArrayView bytes(data + 1, static_cast<qsizetype>(size - 1));
    const bool known = jpegFormats().find(extension).has_value();
    try {
        const QImage image = jpegFormats().decode(extension, bytes);
        FUZZ_CHECK(known);
        FUZZ_CHECK(!image.isNull());
        FUZZ_CHECK(image.width() <= 4096 && image.height() <= 4096);
        FUZZ_CHECK(image.format() == QImage::Format_RGB888 || image.format() == QImage::Format_Grayscale8);
    } catch (const PictureError& error) {
        FUZZ_CHECK(!error.message().empty());
    }
    return 0;
}
