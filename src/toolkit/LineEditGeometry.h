#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QStyleOptionFrame>

class QLineEdit;
class QWidget;

namespace tempirel::toolkit {

// Where a line edit draws its text, for Qt's own and for a control of ours
// drawn as one. Qt's line edit keeps a margin of its own, not public, between
// its contents and its text (2 pixels at the sides, 1 above and below); these
// are the one place it is counted.

// The frame's style option as a line edit fills it.
QStyleOptionFrame lineEditFrameOption(const QWidget& control, bool hasFrame = true);

// The rectangle the text is drawn in: inside the frame, the `textMargins`
// (QLineEdit::textMargins) and the line edit's own margin.
QRect lineEditTextRect(const QWidget& control, bool hasFrame = true, const QMargins& textMargins = {});
QRect lineEditTextRect(const QLineEdit& edit);

// The size a control drawn as a line edit asks for to show a text of `text`
// pixels whole, frame and margins added.
QSize lineEditSizeForText(const QWidget& control, QSize text);

} // namespace tempirel::toolkit
