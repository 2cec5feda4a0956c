/*
 * Tests the JPEG decoder, the loader of layout pictures and the maker of glyph images against
 * pictures that the tests mostly build in memory. The helpers paint small known images, encode
 * them with Qt's JPEG writer and, where a damaged file is wanted, find a header segment and
 * overwrite bytes at fixed offsets in it. Qt Test runs each slot once per row of the slot with the
 * same name and "_data", or once if it has none. Failures are read through one helper that turns a
 * picture error into its message. Decoded pixels are compared with the painted colours within a
 * tolerance, since JPEG loses detail, or with Qt's own decoding.
 */
#include <QtTest>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "Glyph.h"
#include "JpegDecoder.h"
#include "LayoutPicture.h"
#include "PictureError.h"

using namespace tempirel::base;
using namespace tempirel::toolkit;

namespace {

// The message of the picture error that an action raises, or nothing.
template <class Action>
std::optional<std::string> pictureErrorOf(Action action)
{
    // Only PictureError is caught. An exception of another type passes through to the test, so it
    // cannot be mistaken for a proper refusal.
    try {
        action();
    } catch (const PictureError& e) {
        // Even an empty message gives an optional that holds a value, so QVERIFY(error) tests that
        // the error was raised, not that it has text.
        return e.message();
    }
    return std::nullopt;
}

// Encodes with Qt's writer rather than the toolkit, so the decoder is tested on files it had no
// part in making. A failure to encode ends the whole program, because no later check would mean
// anything.
QByteArray encodeJpeg(const QImage& image, int quality = 90)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        qFatal("Cannot encode a JPEG test picture: %s", qPrintable(writer.errorString()));
    return bytes;
}

// Width 37 makes RGB888 rows padded, so a decoder that ignores the row
// stride shows up.
constexpr int ColourWidth = 37;
constexpr int ColourHeight = 21;
// The two colours lie 180 apart by channelDistance (red 200 against 20), so a tolerance of 12
// cannot take one half for the other.
constexpr QRgb LeftColour = qRgb(200, 30, 40);
constexpr QRgb RightColour = qRgb(20, 60, 210);

QImage twoColourPicture()
{
    QImage image(ColourWidth, ColourHeight, QImage::Format_RGB888);
    // The integer half of 37 is 18: columns 0 to 17 are left, 18 to 36 right.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, x < ColourWidth / 2 ? LeftColour : RightColour);
    return image;
}

// Noise compresses badly, so most of the file is entropy-coded data and
// cuts land inside it.
QImage noisePicture()
{
    QImage image(64, 48, QImage::Format_RGB888);
    // A fixed start value gives the same noise on every run, so the cuts and patched offsets taken
    // from the encoded file stay repeatable.
    std::uint32_t state = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Unsigned 32-bit arithmetic wraps round by definition, which the generator relies on.
            // The three channels come from the upper 24 bits, as the low bits of such a generator
            // repeat after short periods.
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgb(int(state >> 24), int((state >> 16) & 0xFF), int((state >> 8) & 0xFF)));
        }
    return image;
}

// Offset of the first marker segment FF <marker> before the scan, or -1.
qsizetype findSegment(const QByteArray& jpeg, std::uint8_t marker)
{
    qsizetype pos = 2; // after SOI
    // Four bytes must remain: FF, the marker and the two bytes of length read below.
    while (pos + 4 <= jpeg.size()) {
        if (std::uint8_t(jpeg[pos]) != 0xFF)
            return -1;
        const auto found = std::uint8_t(jpeg[pos + 1]);
        if (found == marker)
            return pos;
        // After the scan header come entropy-coded bytes with no length to step over, so the walk
        // ends there.
        if (found == 0xDA)
            return -1;
        // The length is big-endian and counts its own two bytes but not the marker, hence the
        // extra 2. A segment FF DB 00 43 moves pos on by 2 + 67 = 69.
        pos += 2 + ((std::uint8_t(jpeg[pos + 2]) << 8) | std::uint8_t(jpeg[pos + 3]));
    }
    return -1;
}

// The largest difference in one channel, not a sum: (200, 30, 40) against (195, 33, 40) gives 5.
// Alpha is left out.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// A 19 x 18 bitmap of 16 colours, as the about button's glyph is. Palette
// entry 7 is the light grey background; entry 15 has the same colour under
// another index.
constexpr int GlyphWidth = 19;
constexpr int GlyphHeight = 18;
constexpr QRgb GlyphPalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),     qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),     qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(255, 255, 255), qRgb(192, 192, 192),
};

// Top-left is black and bottom-left grey, so taking the wrong corner shows.
int glyphIndex(int x, int y)
{
    // The order of the tests matters, since the first match wins: the corner (0, 0) satisfies both
    // this and x == y and is black, not index 13. The bottom-left corner (0, 17) matches none of
    // them and gets the background, 7.
    if ((x + y) % 5 == 0)
        return 0;
    if (x == y)
        return 13;
    if (x > 10 && y < 5)
        return 11;
    if (x == 3 && y == 7)
        return 15;
    if (x == 14 && y == 12)
        return 14;
    return 7;
}

QImage glyphBitmap()
{
    // The colour table must be set before the pixels, because setPixel on an indexed image takes
    // an index and refuses one outside the table.
    QImage bitmap(GlyphWidth, GlyphHeight, QImage::Format_Indexed8);
    bitmap.setColorTable(QList<QRgb>(std::begin(GlyphPalette), std::end(GlyphPalette)));
    for (int y = 0; y < GlyphHeight; ++y)
        for (int x = 0; x < GlyphWidth; ++x)
            bitmap.setPixel(x, y, uint(glyphIndex(x, y)));
    return bitmap;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void layoutPictureAtTheScreensRatio_data();
    void layoutPictureAtTheScreensRatio();
    void layoutPictureFailures_data();
    void layoutPictureFailures();

    void builtInPicturesAsQtDecodesThem_data();
    void builtInPicturesAsQtDecodesThem();
    void decodeColourJpeg();
    void decodeGrayscaleJpeg();
    void decodeTruncatedJpeg_data();
    void decodeTruncatedJpeg();
    void decodeInvalidJpeg_data();
    void decodeInvalidJpeg();

    void glyphFromSixteenColours();
    void glyphOfOtherFormats_data();
    void glyphOfOtherFormats();
    void glyphFailures();
};

void PicturesTest::layoutPictureAtTheScreensRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("sharpDrawn"); // the folder has picture@2x.jpg
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("pixelRatio");

    QTest::newRow("1x") << qreal(1) << true << QSize(ColourWidth, ColourHeight) << qreal(1);
    QTest::newRow("2x") << qreal(2) << true << QSize(2 * ColourWidth, 2 * ColourHeight) << qreal(2);
    // A ratio between the two drawings takes the larger one. Its 74 x 42 pixels carry the ratio 2,
    // not 1.25, so the picture still lays out at 37 x 21.
    QTest::newRow("1.25x takes the 2x drawing")
        << qreal(1.25) << true << QSize(2 * ColourWidth, 2 * ColourHeight) << qreal(2);
    // With no 2x drawing the plain one is used and keeps the ratio 1, so its laid-out size does
    // not shrink to half.
    QTest::newRow("2x without a 2x drawing") << qreal(2) << false << QSize(ColourWidth, ColourHeight) << qreal(1);
}

void PicturesTest::layoutPictureAtTheScreensRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(bool, sharpDrawn);
    QFETCH(QSize, pixels);
    QFETCH(qreal, pixelRatio);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file closes as the lambda returns, so the whole picture is on disk before the loader
    // opens it.
    const auto write = [&](const QString& name, const QImage& image) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeJpeg(image));
    };
    write(QStringLiteral("picture.jpg"), twoColourPicture());
    if (sharpDrawn)
        write(QStringLiteral("picture@2x.jpg"), twoColourPicture().scaled(2 * ColourWidth, 2 * ColourHeight));

    const QPixmap picture = loadLayoutPicture(dir.filePath(QStringLiteral("picture.jpg")), ratio);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), pixelRatio);
    // The laid-out size at any ratio.
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(ColourWidth, ColourHeight));
    // Pixel (3, 3) lies well inside the left half at either size, as the colours meet at column 18
    // or, doubled, at column 36.
    QVERIFY(channelDistance(picture.toImage().pixel(3, 3), LeftColour) <= 12);
}

void PicturesTest::layoutPictureFailures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // "%1" stands for the full path

    const QByteArray noise = encodeJpeg(noisePicture());
    QTest::newRow("missing file") << "missing.jpg" << false << QByteArray() << "Cannot read picture file %1: ";
    QTest::newRow("directory") << "folder.jpg" << false << QByteArray() << "Cannot read picture file %1: ";
    QTest::newRow("empty file") << "empty.jpg" << true << QByteArray() << "JPEG error: Empty input file";
    // Half of the noise file ends inside the scan, past intact headers, so the error has to come
    // from reading the pixel data.
    QTest::newRow("truncated picture") << "cut.jpg" << true << noise.left(noise.size() / 2)
                                       << "JPEG error: Premature end of JPEG file";
}

void PicturesTest::layoutPictureFailures()
{
    QFETCH(QString, fileName);
    QFETCH(bool, create);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    // This block closes the file before the load. The rows that create nothing leave the path
    // missing, or get a directory there below.
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (fileName.startsWith(u"folder"))
        QVERIFY(QDir(dir.path()).mkdir(fileName));

    // No row has a 2x drawing, so at the ratio 2 the error must still be about the plain file and
    // name its path.
    for (const qreal ratio : {1.0, 2.0}) {
        const auto error = pictureErrorOf([&] { loadLayoutPicture(path, ratio); });
        QVERIFY(error);
        // The path is known only here, as each run has its own temporary directory. QString::arg
        // warns when there is no marker to replace, hence the check. Only the start is compared,
        // because the reason after the path is the system's.
        const QString expected = message.contains(u"%1") ? message.arg(path) : message;
        QVERIFY2(QString::fromStdString(*error).startsWith(expected), error->c_str());
    }
}

void PicturesTest::builtInPicturesAsQtDecodesThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const char* language : {"", "-en"}) {
        QTest::addRow("banner%s", language) << QStringLiteral("banner%1.jpg").arg(language) << QSize(468, 60);
        QTest::addRow("banner%s@2x", language) << QStringLiteral("banner%1@2x.jpg").arg(language) << QSize(936, 120);
    }
    QTest::newRow("logo") << "logo.jpg" << QSize(91, 47);
    QTest::newRow("logo@2x") << "logo@2x.jpg" << QSize(182, 94);
}

// The window's own pictures, pixel for pixel as Qt's JPEG plugin decodes
// them, at 1x and 2x.
void PicturesTest::builtInPicturesAsQtDecodesThem()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFile file(QStringLiteral(TEMPIREL_PICTURES "/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();

    const QImage image = decodeJpeg(jpeg);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    // Converted to the decoder's format first, so that the comparison below is about pixels and
    // not about how they are stored.
    const QImage reference = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888);
    QCOMPARE(reference.size(), size);
    QVERIFY(image == reference);
}

void PicturesTest::decodeColourJpeg()
{
    const QByteArray jpeg = encodeJpeg(twoColourPicture(), 95);
    const QImage image = decodeJpeg(jpeg);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), QSize(ColourWidth, ColourHeight));
    // Away from the edge between the colours, every row of each half.
    for (int y = 0; y < ColourHeight; ++y) {
        // Every row is checked because an error in the stride grows downwards: a row holds 37 * 3
        // = 111 bytes but takes 112, so ignoring the padding shifts each row by one more byte.
        QVERIFY2(channelDistance(image.pixel(3, y), LeftColour) <= 12, qPrintable(QString::number(y)));
        QVERIFY2(channelDistance(image.pixel(ColourWidth - 4, y), RightColour) <= 12, qPrintable(QString::number(y)));
    }

    // Qt's own reader of the same file agrees to within rounding.
    const QImage reference = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888);
    QCOMPARE(reference.size(), image.size());
    for (int y = 0; y < ColourHeight; ++y)
        for (int x = 0; x < ColourWidth; ++x)
            QVERIFY(channelDistance(image.pixel(x, y), reference.pixel(x, y)) <= 4);
}

void PicturesTest::decodeGrayscaleJpeg()
{
    // The grey is 7 times the column, at most 32 * 7 = 224, so it fits in 8 bits. The checked
    // columns 0, 16 and 32 should come out near 0, 112 and 224.
    QImage source(33, 17, QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 7, x * 7, x * 7));
    const QByteArray jpeg = encodeJpeg(source, 95);
    const qsizetype frame = findSegment(jpeg, 0xC0);
    QVERIFY(frame > 0);
    // In a frame segment the offsets from FF are: 2 length, 4 precision, 5 height, 7 width, 9
    // component count. The tests of invalid files patch the same places.
    QCOMPARE(int(jpeg[frame + 9]), 1); // the file really has one component

    const QImage image = decodeJpeg(jpeg);
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
    QCOMPARE(image.size(), source.size());
    for (int y = 0; y < image.height(); ++y)
        for (const int x : {0, 16, 32})
            QVERIFY(std::abs(qGray(image.pixel(x, y)) - x * 7) <= 8);
}

void PicturesTest::decodeTruncatedJpeg_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray jpeg = encodeJpeg(noisePicture());
    const qsizetype scan = findSegment(jpeg, 0xC4); // the Huffman tables, just before the scan
    QVERIFY(scan > 0);
    // The cuts run from half a start marker, through the headers and the scan, to the end marker.
    // Losing two bytes removes that marker and losing one leaves only its FF, and even these must
    // be refused.
    for (const qsizetype cut : {qsizetype{1}, qsizetype{2}, qsizetype{20}, scan, scan + 30, jpeg.size() / 2,
                                jpeg.size() - 100, jpeg.size() - 2, jpeg.size() - 1})
        QTest::addRow("first %lld of %lld bytes", static_cast<long long>(cut), static_cast<long long>(jpeg.size()))
            << jpeg.left(cut);
}

void PicturesTest::decodeTruncatedJpeg()
{
    QFETCH(QByteArray, bytes);
    const auto error = pictureErrorOf([&] { decodeJpeg(bytes); });
    QVERIFY(error);
    // Only the prefix is checked, since the message depends on where the cut falls.
    QVERIFY2(error->starts_with("JPEG error: "), error->c_str());
}

void PicturesTest::decodeInvalidJpeg_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QByteArray jpeg = encodeJpeg(noisePicture());
    const qsizetype frame = findSegment(jpeg, 0xC0);
    const qsizetype tables = findSegment(jpeg, 0xDB);
    // The offsets below are written through without further checks, so both segments must have
    // been found.
    QVERIFY(frame > 0 && tables > 0);

    QTest::newRow("empty") << QByteArray() << "JPEG error: Empty input file";

    QByteArray notJpeg = jpeg;
    notJpeg[1] = '\x00';
    QTest::newRow("no start marker") << notJpeg << "JPEG error: Not a JPEG file: starts with 0xff 0x00";

    QByteArray garbage;
    // The bytes start 0, 37, 74, so the first two are not the start marker FF D8.
    for (int i = 0; i < 1000; ++i)
        garbage.append(char((i * 37) & 0xFF));
    QTest::newRow("garbage") << garbage << "JPEG error: Not a JPEG file";

    QByteArray noHeight = jpeg;
    // Both bytes of the height are cleared, and the width stays as it was.
    noHeight[frame + 5] = '\0';
    noHeight[frame + 6] = '\0';
    QTest::newRow("zero height") << noHeight << "JPEG error: Empty JPEG image";

    QByteArray precision = jpeg;
    precision[frame + 4] = '\x0C';
    QTest::newRow("12-bit samples") << precision << "JPEG error: Unsupported JPEG data precision 12";

    QByteArray components = jpeg;
    // The segment's length still fits the old count, with three bytes for each component, so the
    // header contradicts itself.
    components[frame + 9] = '\x04';
    QTest::newRow("component count against segment length") << components << "JPEG error: ";

    QByteArray noQuantTable = jpeg;
    // This byte holds the precision in its high half and the table's number in its low half.
    // Renumbered to 3, the table no longer answers when a component asks for table 0.
    noQuantTable[tables + 4] = '\x03'; // the first table is stored as table 3
    QTest::newRow("missing quantization table") << noQuantTable << "JPEG error: Quantization table 0x00";

    // An end-of-image marker in the middle of the scan.
    QByteArray earlyEnd = jpeg;
    earlyEnd[jpeg.size() / 2] = '\xFF';
    earlyEnd[jpeg.size() / 2 + 1] = '\xD9';
    QTest::newRow("marker inside the scan") << earlyEnd << "JPEG error: ";

    QByteArray huge = jpeg; // 60000 x 60000
    // 60000 is 0xEA60: EA goes into the high bytes of height and width, 60 into the low ones. The
    // rest of the file stays small, so the size in the header alone must cause the refusal.
    huge[frame + 5] = huge[frame + 7] = '\xEA';
    huge[frame + 6] = huge[frame + 8] = '\x60';
    QTest::newRow("too large") << huge << "JPEG error: Picture too large (60000 x 60000)";
}

void PicturesTest::decodeInvalidJpeg()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    const auto error = pictureErrorOf([&] { decodeJpeg(bytes); });
    QVERIFY(error);
    QVERIFY2(QString::fromStdString(*error).startsWith(message), error->c_str());
    // The decoder is left usable.
    QCOMPARE(decodeJpeg(encodeJpeg(twoColourPicture())).size(), QSize(ColourWidth, ColourHeight));
}

void PicturesTest::glyphFromSixteenColours()
{
    const QImage bitmap = glyphBitmap();

    const QImage glyph = makeGlyphImage(bitmap);
    QCOMPARE(glyph.size(), QSize(GlyphWidth, GlyphHeight));
    QVERIFY(glyph.hasAlphaChannel());
    int transparent = 0;
    for (int y = 0; y < GlyphHeight; ++y)
        for (int x = 0; x < GlyphWidth; ++x) {
            // The expected colour is worked out again from glyphIndex rather than read from the
            // bitmap, so the check does not depend on how QImage stored it.
            const QRgb colour = GlyphPalette[glyphIndex(x, y)];
            const QRgb pixel = glyph.pixel(x, y);
            const auto where = QStringLiteral("pixel %1,%2").arg(x).arg(y);
            if (colour == GlyphPalette[7]) {
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(where));
                ++transparent;
            } else {
                QVERIFY2(qAlpha(pixel) == 255, qPrintable(where));
                QVERIFY2((pixel & RGB_MASK) == (colour & RGB_MASK), qPrintable(where));
            }
        }
    // Guards against a pattern with hardly any background: 227 of the 342 pixels are transparent,
    // and more than 171 are needed.
    QVERIFY(transparent > GlyphWidth * GlyphHeight / 2);

    // The pixmap is checked only at two corners, one transparent and one opaque, to show that the
    // alpha survives the step from image to pixmap.
    const QPixmap pixmap = makeGlyph(bitmap);
    QCOMPARE(pixmap.size(), QSize(GlyphWidth, GlyphHeight));
    QVERIFY(pixmap.hasAlphaChannel());
    const QImage shown = pixmap.toImage();
    QCOMPARE(qAlpha(shown.pixel(0, GlyphHeight - 1)), 0);
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 255);
}

void PicturesTest::glyphOfOtherFormats_data()
{
    QTest::addColumn<QImage>("bitmap");

    for (const auto format :
         {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_Indexed8}) {
        // Painted once as RGB32 and then converted, so every format shows the same picture and the
        // same three colours.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
        image.setPixel(0, 2, qRgb(10, 20, 30)); // bottom-left: the background
        image.setPixel(3, 0, qRgb(10, 20, 30));
        image.setPixel(1, 1, qRgb(10, 20, 31)); // one step off: kept
        QTest::addRow("format %d", int(format)) << image.convertToFormat(format);
    }
    // Alpha plays no part in the comparison, and kept pixels become opaque.
    QImage halfTransparent(2, 2, QImage::Format_ARGB32);
    // The background here is itself half transparent. Pixel (1, 0) has its colour with another
    // alpha and must vanish, while (1, 1) is one step of blue away and must end opaque, though its
    // alpha is 64. ARGB32 is not premultiplied, so the colours stay exact at low alpha.
    halfTransparent.setPixel(0, 1, qRgba(10, 20, 30, 128));
    halfTransparent.setPixel(1, 0, qRgba(10, 20, 30, 0));
    halfTransparent.setPixel(0, 0, qRgba(200, 0, 0, 255));
    halfTransparent.setPixel(1, 1, qRgba(10, 20, 31, 64));
    QTest::newRow("with alpha") << halfTransparent;
}

void PicturesTest::glyphOfOtherFormats()
{
    QFETCH(QImage, bitmap);
    // ARGB32 gives one way to read all the formats, and the mask then drops the alpha, so the
    // expected result rests on colour alone.
    const QImage source = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = source.pixel(0, source.height() - 1) & RGB_MASK;

    const QImage glyph = makeGlyphImage(bitmap);
    QCOMPARE(glyph.size(), bitmap.size());
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            const QRgb rgb = source.pixel(x, y) & RGB_MASK;
            if (rgb == background) {
                QCOMPARE(qAlpha(glyph.pixel(x, y)), 0);
            } else {
                QCOMPARE(qAlpha(glyph.pixel(x, y)), 255);
                QCOMPARE(glyph.pixel(x, y) & RGB_MASK, rgb);
            }
        }
}

void PicturesTest::glyphFailures()
{
    // A null image has no bottom-left pixel to take the background from, so both functions must
    // raise the picture error. Its wording is left open.
    QVERIFY(pictureErrorOf([] { makeGlyphImage(QImage()); }));
    QVERIFY(pictureErrorOf([] { makeGlyph(QImage()); }));
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
