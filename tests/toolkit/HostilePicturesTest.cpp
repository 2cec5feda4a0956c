// Pictures made to cost a decoder far more than their size: each is refused
// with the picture error, by its size, by TurboJPEG's limit on scans or by
// its warning about data that ends early. The files are the fuzzer's seeds,
// written by tools/make-picture-seeds.

#include <QtTest>

#include <QFile>

#include <optional>
#include <string>

#include "JpegDecoder.h"
#include "PictureError.h"

using namespace tempirel::toolkit;

namespace {

QByteArray seed(const QString& name)
{
    QFile file(QStringLiteral(TEMPIREL_PICTURE_SEEDS "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read the seed %s", qPrintable(file.fileName()));
    return file.readAll();
}

std::optional<std::string> pictureErrorOf(const QByteArray& bytes)
{
    try {
        decodeJpeg(bytes);
    } catch (const PictureError& e) {
        return e.message();
    }
    return std::nullopt;
}

} // namespace

class HostilePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void fewScansDecode();
    void truncatedAndFlippedCopiesNeverCrash();
};

void HostilePicturesTest::refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");

    // 16384 x 16384 in a few bytes: 768 MiB decoded, refused by its size.
    QTest::newRow("huge baseline") << "hostile-huge-baseline.jpg"
                                   << "JPEG error: Picture too large (16384 x 16384)";
    QTest::newRow("huge progressive") << "hostile-huge-progressive.jpg"
                                      << "JPEG error: Picture too large (16384 x 16384)";
    // Within the largest size, its data far too short for it: stopped at the
    // warning, not filled out with grey.
    QTest::newRow("large progressive") << "hostile-large-progressive.jpg"
                                       << "JPEG error: Corrupt JPEG data: premature end of data segment";
    // A valid picture of 600 scans: stopped at the 501st.
    QTest::newRow("many scans") << "hostile-many-scans.jpg"
                                << "JPEG error: Progressive JPEG image has more than 500 scans";
}

void HostilePicturesTest::refused()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    const auto error = pictureErrorOf(seed(file));
    QVERIFY(error);
    QVERIFY2(QString::fromStdString(*error).startsWith(message), error->c_str());
}

void HostilePicturesTest::fewScansDecode()
{
    // Made the same way as the many-scans file, with 12 scans: the limit
    // leaves ordinary progressive pictures alone.
    const QImage image = decodeJpeg(seed(QStringLiteral("valid-few-scans.jpg")));
    QCOMPARE(image.size(), QSize(64, 64));
    QCOMPARE(image.format(), QImage::Format_Grayscale8);
}

void HostilePicturesTest::truncatedAndFlippedCopiesNeverCrash()
{
    // Our pictures and their damaged copies: a picture or the picture error,
    // nothing else.
    const QDir seeds(QStringLiteral(TEMPIREL_PICTURE_SEEDS));
    int decoded = 0, refused = 0;
    for (const QString& name : seeds.entryList({QStringLiteral("banner*"), QStringLiteral("logo*")})) {
        try {
            const QImage image = decodeJpeg(seed(name));
            QVERIFY(!image.isNull());
            ++decoded;
        } catch (const PictureError&) {
            ++refused;
        }
    }
    // The whole pictures decode; every cut one is refused.
    QVERIFY(decoded >= 3);
    QVERIFY(refused >= 10);
}

QTEST_MAIN(HostilePicturesTest)
#include "HostilePicturesTest.moc"
