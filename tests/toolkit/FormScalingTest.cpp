#include <QLabel>
#include <QtTest>

#include "FormScaling.h"

using namespace tempirel::toolkit;

// A form drawn for one text height, shown with a font that measures another.
class FormScalingTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheLayoutWhenTheFontMeasuresAsDrawn()
    {
        QWidget form;
        QLabel label(QStringLiteral("0"), &form);
        label.setGeometry(10, 20, 30, 13);
        form.setFixedSize(100, 50);
        scaleForm(form, QFontMetrics(form.font()).height());
        QCOMPARE(label.geometry(), QRect(10, 20, 30, 13));
        QCOMPARE(form.size(), QSize(100, 50));
    }

    void scalesPlacesSizesAndFontsInProportion()
    {
        QWidget form;
        QFont font = form.font();
        font.setPixelSize(20);
        form.setFont(font);
        const int measured = QFontMetrics(font).height();
        const int drawnFor = measured / 2; // the font measures twice what the layout was drawn for

        QLabel big(QStringLiteral("0"), &form);
        QFont bigFont = font;
        bigFont.setPixelSize(30);
        big.setFont(bigFont);
        big.setGeometry(10, 20, 30, 14);
        big.setMaximumHeight(21);
        QLabel plain(QStringLiteral("1"), &form);
        plain.setGeometry(0, 0, 8, 8);
        form.setFixedSize(100, 50);

        scaleForm(form, drawnFor);
        const auto scaled = [&](int v) { return v * measured / drawnFor; };
        QCOMPARE(big.geometry(), QRect(scaled(10), scaled(20), scaled(30), scaled(14)));
        QCOMPARE(big.maximumHeight(), scaled(21));
        QCOMPARE(big.font().pixelSize(), scaled(30));
        QCOMPARE(plain.geometry(), QRect(0, 0, scaled(8), scaled(8)));
        QCOMPARE(form.font().pixelSize(), scaled(20));
        QCOMPARE(form.minimumSize(), QSize(scaled(100), scaled(50)));
        QCOMPARE(form.maximumSize(), form.minimumSize());
    }
};

QTEST_MAIN(FormScalingTest)
#include "FormScalingTest.moc"
