#include "FocusLabel.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace tempirel::toolkit {

namespace {
// Room for the style's focus frame around the text, kept when the focus
// leaves, so that the text never moves.
constexpr int FocusMargin = 2;
} // namespace

FocusLabel::FocusLabel(QWidget* parent) : QLabel(parent)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // After the flags, which make a selectable text a stop for clicks only.
    setFocusPolicy(Qt::StrongFocus);
    setContentsMargins(FocusMargin, FocusMargin, FocusMargin, FocusMargin);
}

void FocusLabel::paintEvent(QPaintEvent* event)
{
    // The frame first, the text over it: a style that fills its focus frame
    // (Fusion does, lightly) leaves the text as it is.
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(backgroundRole());
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
    QLabel::paintEvent(event);
}

void FocusLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void FocusLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

} // namespace tempirel::toolkit
