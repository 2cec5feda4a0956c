/*
 * Fits text to the space it has by shrinking its font one pixel at a time until the measured width
 * is small enough. Labels are measured against the neighbours that cut into them, line edits
 * against their own text area.
 */
#include "TextFitting.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "LineEditGeometry.h"

namespace tempirel::toolkit {

QFont fontFittingWidth(const QFont& font, const QString& text, int width)
{
    QFont fitted = font;
    // pixelSize() is -1 for a font sized in points, so the loop never starts for one.
    while (fitted.pixelSize() > 1 && QFontMetrics(fitted).horizontalAdvance(text) > width)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void keepLabelsClear(QWidget& form)
{
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || !label->parentWidget())
            continue;
        const QRect place = label->geometry();
        int room = place.width();
        for (const QObject* object : label->parentWidget()->children()) {
            const auto* neighbour = qobject_cast<const QWidget*>(object);
            if (!neighbour || neighbour == label || neighbour->isHidden())
                continue;
            const QRect other = neighbour->geometry();
            const bool sameRow = other.top() <= place.bottom() && other.bottom() >= place.top();
            // A label 50 wide at x 10 with a neighbour at x 50 has 50 - 10 - 1 = 39 pixels, one
            // kept as a gap.
            if (sameRow && other.left() > place.left() && other.left() <= place.right())
                room = std::min(room, other.left() - place.left() - 1);
        }
        if (room < place.width() && room > 0) {
            label->setFont(fontFittingWidth(label->font(), label->text(), room));
            label->adjustSize();
        }
    }
}

int lineEditTextWidth(const QLineEdit& edit) { return lineEditTextRect(edit).width() - 1; }

void setTextShownWhole(QLineEdit& edit, const QString& text, const QFont& font)
{
    edit.setFont(fontFittingWidth(font, text, lineEditTextWidth(edit)));
    edit.setText(text);
    // setText() leaves the cursor at the end, which could scroll the start out of view.
    edit.setCursorPosition(0);
}

} // namespace tempirel::toolkit
