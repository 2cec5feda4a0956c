/*
 * Scales a form by the ratio of its measured font height to the designed one, children first, then
 * the form's own font and size.
 */
#include "FormScaling.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

namespace tempirel::toolkit {

void scaleForm(QWidget& form, int designedTextHeight)
{
    const int measured = QFontMetrics(form.font()).height();
    if (measured == designedTextHeight || designedTextHeight <= 0)
        return;
    // Multiplied before dividing, in whole numbers rounded towards zero: a 75 designed at height
    // 13 and measured at 16 gives 1200 / 13 = 92.
    const auto scale = [&](int value) { return value * measured / designedTextHeight; };
    const auto scaleFont = [&](QWidget& widget) {
        // A font merely inherited, or one sized in points (pixelSize() is then -1), is left alone.
        if (!widget.testAttribute(Qt::WA_SetFont) || widget.font().pixelSize() <= 0)
            return;
        QFont font = widget.font();
        font.setPixelSize(scale(font.pixelSize()));
        widget.setFont(font);
    };

    for (QWidget* child : form.findChildren<QWidget*>()) {
        // The limit first, so that it does not clip the scaled height.
        if (child->maximumHeight() < QWIDGETSIZE_MAX)
            child->setMaximumHeight(scale(child->maximumHeight()));
        const QRect g = child->geometry();
        child->setGeometry(scale(g.x()), scale(g.y()), scale(g.width()), scale(g.height()));
        scaleFont(*child);
        // Pictures follow their places, so that none is cropped or left
        // with a gap.
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->pixmap().isNull())
            label->setScaledContents(true);
        if (auto* button = qobject_cast<QAbstractButton*>(child); button && !button->icon().isNull())
            button->setIconSize(QSize(scale(button->iconSize().width()), scale(button->iconSize().height())));
    }
    // After the children: a child that sets only bold, say, takes its size from the form, and
    // would scale an already scaled size if the form went first.
    scaleFont(form);
    const QSize size(scale(form.width()), scale(form.height()));
    // With equal limits a plain resize() would be clamped to the old size.
    if (form.minimumSize() == form.maximumSize())
        form.setFixedSize(size);
    else
        form.resize(size);
}

} // namespace tempirel::toolkit
