/*
 * Implements a label that reports clicks, a two-tone rule and a framed group of radio buttons. In
 * the group the checked button is the current choice, while wantedIndex_ carries an index set
 * before there are buttons. Changes of items, columns or size all end in arrange, and a toggled
 * button recomputes which ones Tab can reach.
 */
#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>

namespace tempirel::toolkit {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a press and a release of the left button over the control.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before the signal, so that the next click needs a press of its own.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

BevelLine::BevelLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, bottom - 1, width() - 1, bottom - 1);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, bottom, width() - 1, bottom);
}

RadioGroup::RadioGroup(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

void RadioGroup::setItems(const QStringList& items)
{
    // Read before the buttons are deleted; with none yet, an index set earlier takes effect now.
    const int chosen = buttons_.isEmpty() ? wantedIndex_ : itemIndex();
    qDeleteAll(buttons_);
    buttons_.clear();
    items_ = items;
    for (const QString& item : items_) {
        auto* button = new QRadioButton(item, this);
        connect(button, &QRadioButton::toggled, this, &RadioGroup::updateTabStops);
        // A child added to a parent already on screen stays hidden until shown.
        button->show();
        buttons_.append(button);
    }
    setItemIndex(chosen);
    arrange();
}

void RadioGroup::updateTabStops()
{
    const int chosen = itemIndex();
    // Tab stops only at the checked button; with none checked every button accepts it, or Tab
    // could not enter the group.
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFocusPolicy(i == chosen || chosen < 0 ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::setColumns(int columns)
{
    // arrange divides by columns_, so it stays at least 1.
    columns_ = std::max(1, columns);
    arrange();
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < buttons_.size(); ++i)
        if (buttons_[i]->isChecked())
            return i;
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    wantedIndex_ = index;
    if (index >= 0 && index < buttons_.size()) {
        buttons_[index]->setChecked(true);
        return;
    }
    // Unchecking an auto-exclusive button is refused; lift the rule for it.
    for (QRadioButton* button : std::as_const(buttons_)) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    // If no button was checked before, no toggled signal came to do this.
    updateTabStops();
}

QRadioButton* RadioGroup::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    arrange();
}

void RadioGroup::arrange()
{
    if (buttons_.isEmpty())
        return;
    // Columns of equal width inside the frame; rows share the height.
    const QRect area = contentsRect().adjusted(4, 2, -2, -2);
    // Rounded up, then filled column by column: 5 buttons in 2 columns give (5 + 2 - 1) / 2 = 3
    // rows, so buttons 0 to 2 stand in the first column, 3 and 4 in the second.
    const int rows = (static_cast<int>(buttons_.size()) + columns_ - 1) / columns_;
    const int columnWidth = area.width() / columns_;
    const int rowHeight = area.height() / rows;
    for (int i = 0; i < buttons_.size(); ++i) {
        const int column = i / rows, row = i % rows;
        const int height = std::min(rowHeight, buttons_[i]->sizeHint().height());
        buttons_[i]->setGeometry(area.x() + column * columnWidth,
                                 area.y() + row * rowHeight + (rowHeight - height) / 2, columnWidth, height);
    }
}

} // namespace tempirel::toolkit
