#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QtTest>

#include "FormScaling.h"
#include "TextFitting.h"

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
        QPixmap pixmap(40, 20);
        pixmap.fill(Qt::darkBlue);
        QLabel picture(&form);
        picture.setPixmap(pixmap);
        picture.setGeometry(50, 0, 40, 20);
        QToolButton button(&form);
        button.setIcon(QIcon(pixmap));
        button.setIconSize(QSize(19, 18));
        form.setFixedSize(100, 50);

        scaleForm(form, drawnFor);
        const auto scaled = [&](int v) { return v * measured / drawnFor; };
        QCOMPARE(big.geometry(), QRect(scaled(10), scaled(20), scaled(30), scaled(14)));
        QCOMPARE(big.maximumHeight(), scaled(21));
        QCOMPARE(big.font().pixelSize(), scaled(30));
        QCOMPARE(plain.geometry(), QRect(0, 0, scaled(8), scaled(8)));
        // The picture fills its scaled place; the icon grows alike.
        QCOMPARE(picture.geometry(), QRect(scaled(50), 0, scaled(40), scaled(20)));
        QVERIFY(picture.hasScaledContents());
        QVERIFY(!plain.hasScaledContents());
        QCOMPARE(button.iconSize(), QSize(scaled(19), scaled(18)));
        QCOMPARE(form.font().pixelSize(), scaled(20));
        QCOMPARE(form.minimumSize(), QSize(scaled(100), scaled(50)));
        QCOMPARE(form.maximumSize(), form.minimumSize());
    }

    // A font wider than the layout's: a label that grew into the control on
    // its right is drawn smaller until it keeps clear of it; labels with
    // room are left alone.
    void labelsKeepClearOfTheControlOnTheirRight()
    {
        QWidget form;
        QFont font = form.font();
        font.setPixelSize(16);
        form.setFont(font);
        QLabel caption(QStringLiteral("Frames/s:"), &form);
        caption.move(8, 21);
        caption.adjustSize();
        QLineEdit edit(QStringLiteral("30"), &form);
        edit.setGeometry(61, 18, 21, 21);
        QLabel below(QStringLiteral("Calculadora de Frames"), &form); // nothing on its row
        below.move(8, 60);
        below.adjustSize();
        QLabel after(QStringLiteral("fps"), &form); // the edit is on its left
        after.move(85, 21);
        after.adjustSize();
        QVERIFY(caption.geometry().right() >= edit.x()); // overlapping to begin with

        keepLabelsClear(form);
        QVERIFY(caption.geometry().right() < edit.x());
        QVERIFY(caption.font().pixelSize() < 16);
        QVERIFY(QFontMetrics(caption.font()).horizontalAdvance(caption.text()) < edit.x() - caption.x());
        QCOMPARE(below.font().pixelSize(), 16);
        QCOMPARE(after.font().pixelSize(), 16);
    }
};

QTEST_MAIN(FormScalingTest)
#include "FormScalingTest.moc"
