// What a screen reader hears after a calculation, in Portuguese and in
// English: the result time code in words, then its frame count.

#include <QTranslator>
#include <QtTest>

#include <cstdint>
#include <limits>

#include "FrameUnt.h"
#include "Translation.h"
#include "WindowTexts.h"

using tempirel::core::TTimeCode;
using tempirel::window::resultAnnouncement;

// Checks each announcement twice for the same value: inWords first compares the Portuguese text
// with no translator installed, then installs the English one and compares again. The rows come
// from inWords_data, and english_ is loaded once and shared by them all, so cleanup has to take it
// out after each row or the next would start in English. The declaration here lets a TTimeCode
// travel in a test data column.
Q_DECLARE_METATYPE(TTimeCode)

class ResultAnnouncementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void inWords_data();
    void inWords();

private:
    QTranslator english_;
};

void ResultAnnouncementTest::initTestCase()
{
    // A failure here stops the whole run, since Qt Test runs no test function after a failed
    // initTestCase.
    QVERIFY(tempirel::translation::loadTranslation(english_, QLocale(QStringLiteral("en_US"))));
}

// Runs after each data row, also after one that failed before the translator was installed;
// removing a translator that is not installed does nothing.
void ResultAnnouncementTest::cleanup() { QCoreApplication::removeTranslator(&english_); }

void ResultAnnouncementTest::inWords_data()
{
    QTest::addColumn<TTimeCode>("timeCode");
    QTest::addColumn<std::int32_t>("frames");
    QTest::addColumn<QString>("portuguese");
    QTest::addColumn<QString>("english");

    // This is -2147483648, while the highest 32-bit value is 2147483647, so negating it in 32 bits
    // would overflow.
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    // With no field to name, the time code reads "zero"; the count is still given, and 0 takes the
    // plural.
    QTest::newRow("all zero") << TTimeCode{0, 0, 0, 0} << 0 << "Resultado: zero, 0 frames"
                              << "Result: zero, 0 frames";
    // Zero fields are left out, here the minutes and frames, and "and" joins the last two pieces.
    // At 30 frames per second, 3630 seconds make 108900 frames.
    QTest::newRow("hours and seconds") << TTimeCode{1, 0, 30, 0} << 108900
                                       << "Resultado: 1 hora e 30 segundos, 108900 frames"
                                       << "Result: 1 hour and 30 seconds, 108900 frames";
    QTest::newRow("one of each") << TTimeCode{1, 1, 1, 1} << 109831
                                 << "Resultado: 1 hora, 1 minuto, 1 segundo e 1 frame, 109831 frames"
                                 << "Result: 1 hour, 1 minute, 1 second and 1 frame, 109831 frames";
    QTest::newRow("plurals") << TTimeCode{2, 3, 4, 5} << 221405
                             << "Resultado: 2 horas, 3 minutos, 4 segundos e 5 frames, 221405 frames"
                             << "Result: 2 hours, 3 minutes, 4 seconds and 5 frames, 221405 frames";
    QTest::newRow("one hour alone") << TTimeCode{1, 0, 0, 0} << 108000 << "Resultado: 1 hora, 108000 frames"
                                    << "Result: 1 hour, 108000 frames";
    QTest::newRow("one minute alone") << TTimeCode{0, 1, 0, 0} << 1800 << "Resultado: 1 minuto, 1800 frames"
                                      << "Result: 1 minute, 1800 frames";
    // The frame count has its own singular, apart from the one in the time code.
    QTest::newRow("one frame, one frame counted") << TTimeCode{0, 0, 0, 1} << 1 << "Resultado: 1 frame, 1 frame"
                                                  << "Result: 1 frame, 1 frame";
    QTest::newRow("minutes and frames") << TTimeCode{0, 10, 0, 12} << 18012
                                        << "Resultado: 10 minutos e 12 frames, 18012 frames"
                                        << "Result: 10 minutes and 12 frames, 18012 frames";
    // A negative duration: "menos" once, then its magnitude; the count too.
    QTest::newRow("negative") << TTimeCode{0, 0, -1, -15} << -45
                              << "Resultado: menos 1 segundo e 15 frames, menos 45 frames"
                              << "Result: minus 1 second and 15 frames, minus 45 frames";
    QTest::newRow("negative one frame") << TTimeCode{0, 0, 0, -1} << -1 << "Resultado: menos 1 frame, menos 1 frame"
                                        << "Result: minus 1 frame, minus 1 frame";
    // Hours are not cut to two digits. At 30 frames per second this is 200 hours, 21600000 frames,
    // less 2.
    QTest::newRow("past 99 hours") << TTimeCode{199, 59, 59, 28} << 21599998
                                   << "Resultado: 199 horas, 59 minutos, 59 segundos e 28 frames, 21599998 frames"
                                   << "Result: 199 hours, 59 minutes, 59 seconds and 28 frames, 21599998 frames";
    // Fields of both signs (an odd frame rate): each negative piece has its own.
    QTest::newRow("both signs") << TTimeCode{-596523, -14, 1, 0} << 2147483647
                                << "Resultado: menos 596523 horas, menos 14 minutos e 1 segundo, 2147483647 frames"
                                << "Result: minus 596523 hours, minus 14 minutes and 1 second, 2147483647 frames";
    // The lowest 32-bit values have magnitudes past the 32-bit range.
    QTest::newRow("lowest values") << TTimeCode{0, 0, 0, lowest} << lowest
                                   << "Resultado: menos 2147483648 frames, menos 2147483648 frames"
                                   << "Result: minus 2147483648 frames, minus 2147483648 frames";
}

void ResultAnnouncementTest::inWords()
{
    QFETCH(TTimeCode, timeCode);
    QFETCH(std::int32_t, frames);
    QFETCH(QString, portuguese);
    QFETCH(QString, english);
    QCOMPARE(resultAnnouncement(timeCode, frames), portuguese);
    // Must come after the Portuguese comparison, which needs the source texts untranslated.
    QVERIFY(QCoreApplication::installTranslator(&english_));
    QCOMPARE(resultAnnouncement(timeCode, frames), english);
}

// No window is opened, so a core application is enough; installing a translator needs one.
QTEST_GUILESS_MAIN(ResultAnnouncementTest)
#include "ResultAnnouncementTest.moc"
