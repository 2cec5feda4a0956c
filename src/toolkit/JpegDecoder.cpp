#include "JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <type_traits>

// jpeglib.h expects FILE and size_t to be declared already.
#include <jpeglib.h>
#include <jerror.h>

#include "PictureError.h"

namespace tempirel::toolkit {

namespace {

// Limits on what a picture may cost, checked before the work is done, so that
// a few bytes of hostile header cannot ask for gigabytes or minutes. The
// program shows pictures of a few hundred pixels; nothing on a screen needs
// more than 4096 on a side.
constexpr unsigned MaxPictureSide = 4096;
// libjpeg's own working memory: a progressive or multi-scan picture keeps all
// its coefficients (two bytes per sample) until the last scan. The decoded
// picture (at most 48 MiB) comes on top.
constexpr long MaxDecoderMemory = 16L * 1024 * 1024;
// Each scan of a progressive picture walks the whole picture again; common
// encoders write ten or so.
constexpr int MaxScans = 32;

// libjpeg reports a failure by calling error_exit, which must not return
// (its default ends the program). Ours keeps the message and jumps back to
// the step that called libjpeg; the exception is thrown only once libjpeg's
// frames are gone and its state is destroyed.
struct ErrorManager {
    jpeg_error_mgr pub; // first, so libjpeg's pointer to it is a pointer to us
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

static_assert(std::is_standard_layout_v<ErrorManager>);

ErrorManager& errorsOf(j_common_ptr cinfo) { return *reinterpret_cast<ErrorManager*>(cinfo->err); }

[[noreturn]] void onError(j_common_ptr cinfo)
{
    ErrorManager& errors = errorsOf(cinfo);
    // Past the memory limit libjpeg asks for a temporary file it cannot
    // have; say what really happened.
    if (cinfo->err->msg_code == JERR_NO_BACKING_STORE)
        std::snprintf(errors.message, sizeof errors.message, "Picture needs more than %ld MiB to decode",
                      MaxDecoderMemory / (1024 * 1024));
    else
        (*cinfo->err->format_message)(cinfo, errors.message);
    std::longjmp(errors.jump, 1);
}

// Level -1 is a warning about corrupt data ("Premature end of JPEG file",
// "Corrupt JPEG data: ..."): libjpeg would go on and fill the rest with
// grey. We refuse such a picture instead. Trace messages are dropped.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        onError(cinfo);
}

// Called by libjpeg as it reads; stops a picture with too many scans before
// it has walked them all.
void onProgress(j_common_ptr cinfo)
{
    const auto* decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decompress->input_scan_number > MaxScans) {
        ErrorManager& errors = errorsOf(cinfo);
        std::snprintf(errors.message, sizeof errors.message, "Picture has more than %d scans", MaxScans);
        std::longjmp(errors.jump, 1);
    }
}

// Runs one group of libjpeg calls with the jump target set. Nothing with a
// destructor may live in the frames that a longjmp leaves, so the step is a
// lambda holding references only, and this frame holds nothing else.
template <class Step>
bool guarded(ErrorManager& errors, const Step& step)
{
    static_assert(std::is_trivially_destructible_v<Step>);
    if (setjmp(errors.jump) != 0)
        return false;
    step();
    return true;
}

// Owns the decompression state; its end releases all libjpeg memory, also
// after a failed step. This frame is never left by longjmp, and destroying
// reports no errors, so it needs no jump target.
class Decompressor {
public:
    explicit Decompressor(ErrorManager& errors)
    {
        progress_.progress_monitor = onProgress;
        // Zeroed beforehand, so destroying is safe even if creating failed.
        cinfo_.err = jpeg_std_error(&errors.pub);
        errors.pub.error_exit = onError;
        errors.pub.emit_message = onMessage;
    }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo_); }

    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct& info() noexcept { return cinfo_; }
    jpeg_progress_mgr& progress() noexcept { return progress_; }

private:
    jpeg_decompress_struct cinfo_{};
    jpeg_progress_mgr progress_{};
};

// A null image on failure, with the reason in errors.message.
QImage decode(ErrorManager& errors, QByteArrayView bytes)
{
    Decompressor decompressor(errors);
    jpeg_decompress_struct& cinfo = decompressor.info();

    if (static_cast<std::uint64_t>(bytes.size()) > std::numeric_limits<unsigned long>::max()) {
        std::snprintf(errors.message, sizeof errors.message, "Picture data too large");
        return {};
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto size = static_cast<unsigned long>(bytes.size());

    const bool opened = guarded(errors, [&] {
        jpeg_create_decompress(&cinfo);
        cinfo.mem->max_memory_to_use = MaxDecoderMemory;
        cinfo.progress = &decompressor.progress();
        jpeg_mem_src(&cinfo, data, size);
        jpeg_read_header(&cinfo, TRUE);
    });
    if (!opened)
        return {};

    if (cinfo.image_width > MaxPictureSide || cinfo.image_height > MaxPictureSide) {
        std::snprintf(errors.message, sizeof errors.message, "Picture too large (%u x %u)", cinfo.image_width,
                      cinfo.image_height);
        return {};
    }
    const bool gray = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    const int components = gray ? 1 : 3;

    // Any other colour space (CMYK, YCCK) makes libjpeg refuse the
    // conversion with its own message.
    cinfo.out_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
    if (!guarded(errors, [&] { jpeg_start_decompress(&cinfo); }))
        return {};
    if (cinfo.output_components != components) {
        std::snprintf(errors.message, sizeof errors.message, "Unexpected output of %d components",
                      cinfo.output_components);
        return {};
    }

    const auto width = static_cast<int>(cinfo.output_width);
    const auto height = static_cast<int>(cinfo.output_height);
    QImage image(width, height, gray ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (image.isNull()) {
        std::snprintf(errors.message, sizeof errors.message, "Cannot allocate a picture of %u x %u", cinfo.output_width,
                      cinfo.output_height);
        return {};
    }

    unsigned char* const bits = image.bits();
    const auto bytesPerLine = static_cast<std::size_t>(image.bytesPerLine());
    bool stalled = false;
    const bool decoded = guarded(errors, [&] {
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = bits + std::size_t{cinfo.output_scanline} * bytesPerLine;
            // A memory source never suspends; a zero count would loop forever.
            if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
                stalled = true;
                return;
            }
        }
        jpeg_finish_decompress(&cinfo);
    });
    if (!decoded)
        return {};
    if (stalled) {
        std::snprintf(errors.message, sizeof errors.message, "No data for row %u of %u", cinfo.output_scanline,
                      cinfo.output_height);
        return {};
    }
    return image;
}

} // namespace

QImage decodeJpeg(QByteArrayView bytes)
{
    ErrorManager errors{};
    QImage image = decode(errors, bytes);
    if (image.isNull())
        throw PictureError(std::string("JPEG error: ") + errors.message);
    return image;
}

} // namespace tempirel::toolkit
