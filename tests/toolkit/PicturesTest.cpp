/*
 * Checks three things: choosing a picture decoder by file extension, decoding JPEG bytes, and
 * turning a bitmap into a glyph with a transparent background. The inputs are built in memory.
 * Helpers draw a small picture and encode it with Qt's own writer, and the failure cases then cut
 * those bytes or patch them at offsets found by walking the marker segments. Good results are
 * compared by size, format and pixels, with a tolerance where JPEG loses detail. Failures are
 * compared by the start of the PictureError text. Tests that need a format table or a directory
 * build their own, so they share no state.
 */
#include <QtTest>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "Glyph.h"
#include "JpegDecoder.h"
#include "PictureFormats.h"

using namespace tempirel::base;
using namespace tempirel::toolkit;

namespace {

// The message of the picture error that an action raises, or nothing.
template <class Action>
std::optional<std::string> pictureErrorOf(Action action)
{
    // Only PictureError is caught. An exception of another type passes through to the caller, so
    // it cannot be mistaken for the expected failure.
    try {
        action();
    } catch (const PictureError& e) {
        // The result holds its own string, because e lives only until the handler ends.
        return e.message();
    }
    // Reached when the action returned normally, which makes a following QVERIFY(error) fail.
    return std::nullopt;
}

// The writer fills bytes through the buffer, so nothing touches the disk. A failed encoding ends
// the program in qFatal, and callers therefore need not check for an empty or partial result.
QByteArray encodeJpeg(const QImage& image, int quality = 90)
{
    QByteArray bytes;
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
// Neither side is a multiple of 8 (37 = 4 * 8 + 5, 21 = 2 * 8 + 5), so the last JPEG blocks in
// both directions are only partly covered by the picture.
constexpr int ColourHeight = 21;
constexpr QRgb LeftColour = qRgb(200, 30, 40);
constexpr QRgb RightColour = qRgb(20, 60, 210);

// The split is at 37 / 2 = 18: columns 0 to 17 get LeftColour and columns 18 to 36 get
// RightColour.
QImage twoColourPicture()
{
    QImage image(ColourWidth, ColourHeight, QImage::Format_RGB888);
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
    // A fixed start value makes the picture the same on every run, so the offsets and cuts derived
    // from its encoding are repeatable.
    std::uint32_t state = 12345;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The unsigned 32-bit arithmetic wraps around by definition. From 12345 the first
            // state is 87628868, whose upper three bytes give the pixel (5, 57, 28). The lowest
            // byte is left out of the colour.
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgb(int(state >> 24), int((state >> 16) & 0xFF), int((state >> 8) & 0xFF)));
        }
    return image;
}

// Offset of the first marker segment FF <marker> before the scan, or -1.
qsizetype findSegment(const QByteArray& jpeg, std::uint8_t marker)
{
    qsizetype pos = 2; // after SOI
    // Four bytes must remain, two for the marker and two for the length, or the reads below would
    // pass the end of the array.
    while (pos + 4 <= jpeg.size()) {
        if (std::uint8_t(jpeg[pos]) != 0xFF)
            return -1;
        const auto found = std::uint8_t(jpeg[pos + 1]);
        if (found == marker)
            return pos;
        // Entropy-coded data follows the scan header and has no segment lengths to step over, so
        // the walk has to end here.
        if (found == 0xDA)
            return -1;
        // The big-endian length counts its own two bytes but not the marker's two. FF E0 00 10 at
        // offset 2 has length 16, so the next segment is at 2 + 2 + 16 = 20.
        pos += 2 + ((std::uint8_t(jpeg[pos + 2]) << 8) | std::uint8_t(jpeg[pos + 3]));
    }
    return -1;
}

// Gives the largest difference in a single channel, leaving alpha out. LeftColour and RightColour
// differ by 180, 30 and 170, so their distance is 180.
int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

QImage FakeDecode(QByteArrayView bytes)
{
    // A picture one pixel wide per byte, so the test sees what was read.
    QImage image(int(bytes.size()), 1, QImage::Format_Grayscale8);
    // With three equal channels the grey value equals the byte, so qGray on the result gives back
    // exactly what was read.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        image.setPixel(int(i), 0, qRgb(std::uint8_t(bytes[i]), std::uint8_t(bytes[i]), std::uint8_t(bytes[i])));
    return image;
}

// A 19 x 18 bitmap of 16 colours, as the about button's glyph is. Palette
// entry 7 is the light grey background; entry 15 has the same colour under
// another index.
constexpr int GlyphWidth = 19;
constexpr int GlyphHeight = 18;
// The glyph test also uses this table to work out the expected colour of a pixel, so the drawing
// and the check stay in step.
constexpr QRgb GlyphPalette[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),     qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),     qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(255, 255, 255), qRgb(192, 192, 192),
};

// Top-left is black and bottom-left grey, so taking the wrong corner shows.
int glyphIndex(int x, int y)
{
    // The first rule that matches wins. Pixel (5, 5) lies on the diagonal too, but its sum 10 is a
    // multiple of 5, so it is black. The bottom-left pixel (0, 17) has sum 17, matches no rule and
    // falls through to 7.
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
    QImage bitmap(GlyphWidth, GlyphHeight, QImage::Format_Indexed8);
    // The colour table has to be set before the pixels, because setPixel on an indexed image takes
    // an index that must exist in the table.
    bitmap.setColorTable(QList<QRgb>(std::begin(GlyphPalette), std::end(GlyphPalette)));
    for (int y = 0; y < GlyphHeight; ++y)
        for (int x = 0; x < GlyphWidth; ++x)
            bitmap.setPixel(x, y, uint(glyphIndex(x, y)));
    return bitmap;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once for each row.
class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void findFormat_data();
    void findFormat();
    void registerReplacesAndNormalises();
    void registerRefusesIncompleteFormats();
    void loadReadsTheFileWithItsFormat();
    void loadDecodesJpegFile();
    void loadFailures_data();
    void loadFailures();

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

// The rows fix the matching rule: case is ignored, one leading dot is dropped, and the rest must
// equal the whole extension. That is why "..jpg", "jp" and "jpgx" find nothing.
void PicturesTest::findFormat_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expected"); // empty: not found

    QTest::newRow("jpg") << "jpg"
                         << "jpg";
    QTest::newRow("jpeg") << "jpeg"
                          << "jpeg";
    QTest::newRow("upper case") << "JPG"
                                << "jpg";
    QTest::newRow("mixed case with dot") << ".JpEg"
                                         << "jpeg";
    QTest::newRow("with dot") << ".jpg"
                              << "jpg";
    QTest::newRow("two dots") << "..jpg"
                              << "";
    QTest::newRow("unknown") << "png"
                             << "";
    QTest::newRow("prefix only") << "jp"
                                 << "";
    QTest::newRow("longer") << "jpgx"
                            << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("dot only") << "."
                              << "";
}

void PicturesTest::findFormat()
{
    QFETCH(QString, query);
    QFETCH(QString, expected);

    PictureFormats formats;
    registerJpegFormat(formats);
    const std::optional<PictureFormat> found = formats.find(query);
    if (expected.isEmpty()) {
        QVERIFY(!found);
        return;
    }
    // QVERIFY returns from the test when it fails, so found is dereferenced below only if it holds
    // a format.
    QVERIFY(found);
    QCOMPARE(found->extension, expected);
    QCOMPARE(found->description, QStringLiteral("JPEG Image File"));
    QVERIFY(found->decoder);
}

void PicturesTest::registerReplacesAndNormalises()
{
    PictureFormats formats;
    registerJpegFormat(formats);
    // The dot and the capitals are deliberate: this entry must come down to the same key as the
    // plain "xyz" added next.
    formats.add(u".XYZ", QStringLiteral("First"), FakeDecode);
    formats.add(u"xyz", QStringLiteral("Second"), [](QByteArrayView) { return QImage(3, 2, QImage::Format_RGB888); });

    const std::optional<PictureFormat> replaced = formats.find(u"XYZ");
    QVERIFY(replaced);
    QCOMPARE(replaced->extension, QStringLiteral("xyz"));
    QCOMPARE(replaced->description, QStringLiteral("Second"));
    // The size tells which decoder ran. The second gives 3 x 2 whatever it is fed, while
    // FakeDecode would turn the six bytes into a 6 x 1 picture.
    QCOMPARE(formats.decode(u"XyZ", "abcdef").size(), QSize(3, 2));
    // The formats registered before stay as they were.
    QCOMPARE(formats.find(u"jpg")->description, QStringLiteral("JPEG Image File"));
    // A copy is independent of the original.
    PictureFormats copy = formats;
    copy.add(u"abc", QStringLiteral("Third"), FakeDecode);
    QVERIFY(!formats.find(u"abc"));
    QVERIFY(copy.find(u"abc"));
}

// An extension that is empty, or empty once its dot is dropped, is refused, and so is a format
// without a decoder. The closing loop checks that the refused calls left nothing behind in the
// table.
void PicturesTest::registerRefusesIncompleteFormats()
{
    PictureFormats formats;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, formats.add(u"", QStringLiteral("None"), FakeDecode));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, formats.add(u".", QStringLiteral("None"), FakeDecode));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, formats.add(u"raw", QStringLiteral("None"), PictureDecoder{}));
    for (const QStringView extension : {u"", u".", u"raw"})
        QVERIFY(!formats.find(extension));
}

void PicturesTest::loadReadsTheFileWithItsFormat()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two dots and capitals: only the part after the last dot counts, and it must match the format
    // registered as "raw".
    const QString path = dir.filePath(QStringLiteral("picture.v1.RAW"));
    // The explicit length keeps the zero byte, at which a plain C string would end. The z is no
    // hexadecimal digit, so the escape before it stops at FF.
    const QByteArray content("\x01\x00\xFFzq", 5);
    {
        // The inner block closes the file, which flushes it, before load opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    PictureFormats formats;
    registerJpegFormat(formats);
    formats.add(u"raw", QStringLiteral("Raw bytes"), FakeDecode);
    const QImage image = formats.load(path);
    QCOMPARE(image.size(), QSize(int(content.size()), 1));
    for (int i = 0; i < content.size(); ++i)
        QCOMPARE(qGray(image.pixel(i, 0)), int(std::uint8_t(content[i])));
}

void PicturesTest::loadDecodesJpegFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("banner.Jpeg"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeJpeg(twoColourPicture()));
    }
    PictureFormats formats;
    registerJpegFormat(formats);
    // The mixed-case extension has to reach the JPEG decoder, and the size and format show that it
    // was the real one.
    const QImage image = formats.load(path);
    QCOMPARE(image.size(), QSize(ColourWidth, ColourHeight));
    QCOMPARE(image.format(), QImage::Format_RGB888);
}

void PicturesTest::loadFailures_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("create");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // "%1" stands for the full path

    // The rows with an unknown extension carry this valid JPEG, so their failure can come only
    // from the name and not from the content.
    const QByteArray jpeg = encodeJpeg(twoColourPicture());
    struct Row {
        const char* tag;
        QString fileName;
        bool create; // else no such file
        QByteArray content = {};
        QString message; // "%1" stands for the full path
    };
    // Rows that leave out content get an empty array. For "empty file" that is the case under
    // test, while the two rows with create set to false write no file at all.
    const Row rows[] = {
        {.tag = "unknown extension",
         .fileName = "picture.xyz",
         .create = true,
         .content = jpeg,
         .message = "Unknown picture file extension (.xyz)"},
        {.tag = "extension in upper case",
         .fileName = "picture.PNG",
         .create = true,
         .content = jpeg,
         .message = "Unknown picture file extension (.png)"},
        {.tag = "no extension",
         .fileName = "picture",
         .create = true,
         .content = jpeg,
         .message = "Unknown picture file extension (.)"},
        {.tag = "missing file", .fileName = "missing.jpg", .create = false, .message = "Cannot read picture file %1: "},
        {.tag = "directory", .fileName = "folder.jpg", .create = false, .message = "Cannot read picture file %1: "},
        {.tag = "empty file", .fileName = "empty.jpg", .create = true, .message = "JPEG error: "},
        {.tag = "corrupt picture",
         .fileName = "cut.jpg",
         .create = true,
         .content = jpeg.left(jpeg.size() / 2),
         .message = "JPEG error: "},
        {.tag = "decoder gives nothing",
         .fileName = "picture.none",
         .create = true,
         .content = jpeg,
         .message = "Invalid picture data (.none)"},
    };
    for (const Row& row : rows)
        QTest::newRow(row.tag) << row.fileName << row.create << row.content << row.message;
}

void PicturesTest::loadFailures()
{
    QFETCH(QString, fileName);
    QFETCH(bool, create);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(fileName);
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // This row needs a directory under a name with a known extension, so that the failure comes
    // from reading it and not from looking up the format.
    if (fileName.startsWith(u"folder"))
        QVERIFY(QDir(dir.path()).mkdir(fileName));

    PictureFormats formats;
    registerJpegFormat(formats);
    // A decoder may return a null image instead of throwing, and load has to turn that into an
    // error of its own.
    formats.add(u"none", QStringLiteral("Nothing"), [](QByteArrayView) { return QImage(); });
    const auto error = pictureErrorOf([&] { formats.load(path); });
    QVERIFY(error);
    // The path is known only now, because the directory is made afresh for each row. QString::arg
    // prints a warning when there is no place marker, hence the check. Only the start is compared,
    // so text after the path, such as a system error, may vary.
    const QString expected = message.contains(u"%1") ? message.arg(path) : message;
    QVERIFY2(QString::fromStdString(*error).startsWith(expected), error->c_str());
}

void PicturesTest::decodeColourJpeg()
{
    const QByteArray jpeg = encodeJpeg(twoColourPicture(), 95);
    const QImage image = decodeJpeg(jpeg);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), QSize(ColourWidth, ColourHeight));
    // Away from the edge between the colours, every row of each half.
    for (int y = 0; y < ColourHeight; ++y) {
        // The colours meet between columns 17 and 18, inside the 8-pixel block of columns 16 to
        // 23. Columns 3 and 33 lie in other blocks, so the blur at the edge does not count against
        // the tolerance.
        QVERIFY2(channelDistance(image.pixel(3, y), LeftColour) <= 12, qPrintable(QString::number(y)));
        QVERIFY2(channelDistance(image.pixel(ColourWidth - 4, y), RightColour) <= 12, qPrintable(QString::number(y)));
    }

    // Qt's own reader of the same file agrees to within rounding.
    const QImage reference = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888);
    // The sizes must agree before the loop, which reads both pictures at the same coordinates.
    QCOMPARE(reference.size(), image.size());
    for (int y = 0; y < ColourHeight; ++y)
        for (int x = 0; x < ColourWidth; ++x)
            QVERIFY(channelDistance(image.pixel(x, y), reference.pixel(x, y)) <= 4);
}

void PicturesTest::decodeGrayscaleJpeg()
{
    // Both sides are one more than a multiple of 8, so the last column and the last row each fall
    // in a block of their own. The grey ramp rises by 7 per column to 32 * 7 = 224 and stays
    // within a byte.
    QImage source(33, 17, QImage::Format_Grayscale8);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x * 7, x * 7, x * 7));
    const QByteArray jpeg = encodeJpeg(source, 95);
    const qsizetype frame = findSegment(jpeg, 0xC0);
    // findSegment gives -1 if there is no such frame header, and the index below would then be
    // wrong.
    QVERIFY(frame > 0);
    QCOMPARE(int(jpeg[frame + 9]), 1); // the file really has one component

    const QImage image = decodeJpeg(jpeg);
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
    QCOMPARE(image.size(), source.size());
    // The columns are the first, a middle and the last one, with expected greys of 0, 112 and 224.
    for (int y = 0; y < image.height(); ++y)
        for (const int x : {0, 16, 32})
            QVERIFY(std::abs(qGray(image.pixel(x, y)) - x * 7) <= 8);
}

// Each row is the start of one valid file, cut at a different stage: inside the start marker,
// right after it, among the headers, before and after the Huffman tables begin, in the picture
// data, and in the end marker.
void PicturesTest::decodeTruncatedJpeg_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray jpeg = encodeJpeg(noisePicture());
    const qsizetype scan = findSegment(jpeg, 0xC4); // the Huffman tables, just before the scan
    QVERIFY(scan > 0);
    // The last two cuts lose only the two bytes of the end marker or the second of them, so even a
    // file with its picture data complete must be refused.
    for (const qsizetype cut : {qsizetype{1}, qsizetype{2}, qsizetype{20}, scan, scan + 30, jpeg.size() / 2,
                                jpeg.size() - 100, jpeg.size() - 2, jpeg.size() - 1})
        QTest::addRow("first %lld of %lld bytes", static_cast<long long>(cut), static_cast<long long>(jpeg.size()))
            << jpeg.left(cut);
}

// A decoder that filled the lost part with grey and returned a picture would raise nothing and
// fail the first check.
void PicturesTest::decodeTruncatedJpeg()
{
    QFETCH(QByteArray, bytes);
    const auto error = pictureErrorOf([&] { decodeJpeg(bytes); });
    QVERIFY(error);
    QVERIFY2(error->starts_with("JPEG error: "), error->c_str());
}

void PicturesTest::decodeInvalidJpeg_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // Each variant below starts as a copy of this array. Writing through the index operator
    // detaches the copy, so the patches do not add up.
    const QByteArray jpeg = encodeJpeg(noisePicture());
    const qsizetype frame = findSegment(jpeg, 0xC0);
    const qsizetype tables = findSegment(jpeg, 0xDB);
    QVERIFY(frame > 0 && tables > 0);

    QTest::newRow("empty") << QByteArray() << "JPEG error: Empty input file";

    // The first byte stays FF and only the second changes, which is why the message quotes 0xff
    // 0x00.
    QByteArray notJpeg = jpeg;
    notJpeg[1] = '\x00';
    QTest::newRow("no start marker") << notJpeg << "JPEG error: Not a JPEG file: starts with 0xff 0x00";

    QByteArray garbage;
    for (int i = 0; i < 1000; ++i)
        garbage.append(char((i * 37) & 0xFF));
    QTest::newRow("garbage") << garbage << "JPEG error: Not a JPEG file";

    QByteArray noHeight = jpeg;
    // In the frame header the bytes after the marker and length are the precision at +4, the
    // height at +5 and +6, the width at +7 and +8, and the component count at +9.
    noHeight[frame + 5] = '\0';
    noHeight[frame + 6] = '\0';
    QTest::newRow("zero height") << noHeight << "JPEG error: Empty JPEG image";

    QByteArray precision = jpeg;
    precision[frame + 4] = '\x0C';
    QTest::newRow("12-bit samples") << precision << "JPEG error: Unsupported JPEG data precision 12";

    QByteArray components = jpeg;
    // Three components need a segment length of 8 + 3 * 3 = 17. A count of 4 would need 20, so the
    // count now contradicts the length, which is left as it was.
    components[frame + 9] = '\x04';
    QTest::newRow("component count against segment length") << components << "JPEG error: ";

    QByteArray noQuantTable = jpeg;
    // The byte after the length holds the table number in its lower half. Once it is 3, table 0 is
    // undefined when a component refers to it.
    noQuantTable[tables + 4] = '\x03'; // the first table is stored as table 3
    QTest::newRow("missing quantization table") << noQuantTable << "JPEG error: Quantization table 0x00";

    // An end-of-image marker in the middle of the scan.
    QByteArray earlyEnd = jpeg;
    earlyEnd[jpeg.size() / 2] = '\xFF';
    earlyEnd[jpeg.size() / 2 + 1] = '\xD9';
    QTest::newRow("marker inside the scan") << earlyEnd << "JPEG error: ";

    QByteArray huge = jpeg; // 60000 x 60000
    // EA 60 is 234 * 256 + 96 = 60000, written to both height and width. The file itself stays
    // small, so only the declared size can give the reason for refusal.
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
            // The expected colour comes from the same function that drew the bitmap, not from the
            // glyph under test.
            const QRgb colour = GlyphPalette[glyphIndex(x, y)];
            const QRgb pixel = glyph.pixel(x, y);
            const auto where = QStringLiteral("pixel %1,%2").arg(x).arg(y);
            // The comparison goes by colour and not by palette index. Entry 7 is the colour of the
            // bottom-left pixel, which decides what becomes transparent.
            if (colour == GlyphPalette[7]) {
                QVERIFY2(qAlpha(pixel) == 0, qPrintable(where));
                ++transparent;
            } else {
                QVERIFY2(qAlpha(pixel) == 255, qPrintable(where));
                QVERIFY2((pixel & RGB_MASK) == (colour & RGB_MASK), qPrintable(where));
            }
        }
    // Guards the loop itself: 227 of the 342 pixels are background, well above the limit of 171.
    QVERIFY(transparent > GlyphWidth * GlyphHeight / 2);

    const QPixmap pixmap = makeGlyph(bitmap);
    QCOMPARE(pixmap.size(), QSize(GlyphWidth, GlyphHeight));
    QVERIFY(pixmap.hasAlphaChannel());
    const QImage shown = pixmap.toImage();
    // For the pixmap two corners are enough: bottom-left must be transparent and top-left, which
    // is black, opaque.
    QCOMPARE(qAlpha(shown.pixel(0, GlyphHeight - 1)), 0);
    QCOMPARE(qAlpha(shown.pixel(0, 0)), 255);
}

void PicturesTest::glyphOfOtherFormats_data()
{
    QTest::addColumn<QImage>("bitmap");

    for (const auto format :
         {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_Indexed8}) {
        // The same small picture is drawn once as RGB32 and then converted, so the rows differ in
        // pixel format and not in content.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(qRgb(255, 255, 255));
        image.setPixel(0, 2, qRgb(10, 20, 30)); // bottom-left: the background
        image.setPixel(3, 0, qRgb(10, 20, 30));
        image.setPixel(1, 1, qRgb(10, 20, 31)); // one step off: kept
        QTest::addRow("format %d", int(format)) << image.convertToFormat(format);
    }
    // Alpha plays no part in the comparison, and kept pixels become opaque.
    QImage halfTransparent(2, 2, QImage::Format_ARGB32);
    // ARGB32 does not premultiply, so the colour survives even at alpha 0. The pixel at (1, 0)
    // thus still matches the background, while (1, 1) differs by one step of blue and must come
    // out opaque despite its alpha of 64.
    halfTransparent.setPixel(0, 1, qRgba(10, 20, 30, 128));
    halfTransparent.setPixel(1, 0, qRgba(10, 20, 30, 0));
    halfTransparent.setPixel(0, 0, qRgba(200, 0, 0, 255));
    halfTransparent.setPixel(1, 1, qRgba(10, 20, 31, 64));
    QTest::newRow("with alpha") << halfTransparent;
}

void PicturesTest::glyphOfOtherFormats()
{
    QFETCH(QImage, bitmap);
    // The expectations are taken from the bitmap after its conversion to the row's format, in a
    // layout whose pixels can be read alike for every row. Masking drops the alpha, so only red,
    // green and blue decide.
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

// A null image has no bottom-left pixel to take the background from, so both ways of making a
// glyph must raise a PictureError.
void PicturesTest::glyphFailures()
{
    QVERIFY(pictureErrorOf([] { makeGlyphImage(QImage()); }));
    QVERIFY(pictureErrorOf([] { makeGlyph(QImage()); }));
}

// The macro creates the application object before the tests run, which the QPixmap made by
// makeGlyph needs. The moc file is included below because the Q_OBJECT class is declared in a
// source file and not in a header.
QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
