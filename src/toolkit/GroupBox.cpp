#include "GroupBox.h"

#include <QPainter>

namespace tempirel::toolkit {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

int GroupBox::frameTop() const { return fontMetrics().height() / 2 - 1; }

void GroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int top = frameTop();
    const int right = width() - 1, bottom = height() - 1;
    // An etched line: the light one first, then the dark one up and left of
    // it by a pixel.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(QRect(QPoint(1, top + 1), QPoint(right, bottom)).adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(QRect(QPoint(0, top), QPoint(right - 1, bottom - 1)).adjusted(0, 0, -1, -1));
    if (title().isEmpty())
        return;
    const QRect caption(QPoint(8, 0), QSize(fontMetrics().horizontalAdvance(title()), fontMetrics().height()));
    painter.fillRect(caption, palette().brush(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

} // namespace tempirel::toolkit
