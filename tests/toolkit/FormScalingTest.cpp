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

    // A font that measures twice the height the layout was drawn for: the
    // form and everything in it grow, the controls keep apart, in their order
    // and inside the form, a height limit does not clip its control, and
    // pictures and icons fill their grown places.
    void scaledFormKeepsItsControlsApart()
    {
        QWidget form;
        QFont font = form.font();
        font.setPixelSize(20);
        form.setFont(font);
        form.setFixedSize(100, 50);

        QLabel caption(QStringLiteral("Frames/s:"), &form);
        QFont captionFont = font;
        captionFont.setPixelSize(14);
        caption.setFont(captionFont);
        caption.setGeometry(2, 4, 40, 14);
        caption.setMaximumHeight(14); // a limit at its drawn height, which must grow with it
        QLineEdit edit(QStringLiteral("30"), &form);
        edit.setGeometry(44, 2, 20, 18);
        QPixmap pixmap(40, 20);
        pixmap.fill(Qt::darkBlue);
        QLabel picture(&form);
        picture.setPixmap(pixmap);
        picture.setGeometry(2, 24, 40, 20);
        QToolButton button(&form);
        button.setIcon(QIcon(pixmap));
        button.setIconSize(QSize(19, 18));
        button.setGeometry(66, 24, 24, 22);

        const QList<QWidget*> controls{&caption, &edit, &picture, &button};
        QList<QRect> before;
        for (QWidget* control : controls) {
            control->setObjectName(control->metaObject()->className() + QString::number(before.size()));
            before << control->geometry();
        }
        const QSize formBefore = form.size();
        const QSize iconBefore = button.iconSize();

        scaleForm(form, QFontMetrics(font).height() / 2);

        QVERIFY(form.width() > formBefore.width() && form.height() > formBefore.height());
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QVERIFY(form.font().pixelSize() > 20);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect place = controls[i]->geometry();
            const QString name = controls[i]->objectName();
            QVERIFY2(place.width() > before[i].width() && place.height() > before[i].height(), qPrintable(name));
            QVERIFY2(form.rect().contains(place), qPrintable(name));
            for (qsizetype j = 0; j < i; ++j) {
                const QRect other = controls[j]->geometry();
                QVERIFY2(!place.intersects(other), qPrintable(name + " runs into the control before it"));
                QCOMPARE(place.left() > other.right(), before[i].left() > before[j].right());
                QCOMPARE(place.top() > other.bottom(), before[i].top() > before[j].bottom());
            }
        }
        QVERIFY(caption.font().pixelSize() > 14);
        // The picture is drawn over its whole place, not cropped or centred.
        QVERIFY(picture.hasScaledContents());
        QVERIFY(!caption.hasScaledContents());
        QVERIFY(button.iconSize().width() > iconBefore.width() && button.iconSize().height() > iconBefore.height());
        QVERIFY(QRect(QPoint(), button.size()).contains(QRect(QPoint(), button.iconSize())));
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
