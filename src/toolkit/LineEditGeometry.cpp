/*
 * Converts both ways between a control's size and its text area by asking the current style, with
 * one shared frame option so that the two directions agree.
 */
#include "LineEditGeometry.h"

#include <QLineEdit>
#include <QStyle>

namespace tempirel::toolkit {

namespace {

constexpr QMargins LineEditTextMargins{2, 1, 2, 1};

} // namespace

QStyleOptionFrame lineEditFrameOption(const QWidget& control, bool hasFrame)
{
    QStyleOptionFrame option;
    option.initFrom(&control);
    // Must follow initFrom, which sets the full widget rectangle.
    option.rect = control.contentsRect();
    option.lineWidth = hasFrame ? control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &control) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

QRect lineEditTextRect(const QWidget& control, bool hasFrame, const QMargins& textMargins)
{
    const QStyleOptionFrame option = lineEditFrameOption(control, hasFrame);
    // With no text margins, a 100 x 20 contents rectangle from the style leaves 96 x 18 for text.
    return control.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &control)
        .marginsRemoved(textMargins + LineEditTextMargins);
}

QRect lineEditTextRect(const QLineEdit& edit) { return lineEditTextRect(edit, edit.hasFrame(), edit.textMargins()); }

QSize lineEditSizeForText(const QWidget& control, QSize text)
{
    const QStyleOptionFrame option = lineEditFrameOption(control);
    // A 50 x 16 text becomes 54 x 18 before the style adds its frame.
    return control.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text.grownBy(LineEditTextMargins), &control);
}

} // namespace tempirel::toolkit
