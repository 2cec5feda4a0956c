#include "RadioGroup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QRadioButton>
#include <algorithm>

namespace tempirel::toolkit {

namespace {

// Styles put 6 pixels or more between a radio button's circle and its
// caption, so that in a narrow column the caption touches the next circle.
// With 3 the four items of a 122-pixel row keep 3 pixels or more between a
// caption and the next circle.
class ItemStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_RadioButtonLabelSpacing)
            return 3;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

RadioGroup::RadioGroup(QWidget* parent) : QFrame(parent), itemStyle_(new ItemStyle)
{
    itemStyle_->setParent(this);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
}

void RadioGroup::setItems(const QStringList& items)
{
    const int chosen = buttons_.isEmpty() ? wantedIndex_ : itemIndex();
    qDeleteAll(buttons_);
    buttons_.clear();
    items_ = items;
    for (const QString& item : items_) {
        auto* button = new QRadioButton(item, this);
        button->setStyle(itemStyle_);
        connect(button, &QRadioButton::toggled, this, &RadioGroup::updateTabStops);
        button->show();
        buttons_.append(button);
    }
    setItemIndex(chosen);
    arrange();
}

void RadioGroup::updateTabStops()
{
    const int chosen = itemIndex();
    for (int i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setFocusPolicy(i == chosen || chosen < 0 ? Qt::StrongFocus : Qt::ClickFocus);
}

void RadioGroup::setColumns(int columns)
{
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

void RadioGroup::keyPressEvent(QKeyEvent* event)
{
    // An item passes on the arrows that Qt has no item for: Left on the
    // first, Right on the last, Up and Down in a row.
    const auto from = static_cast<int>(buttons_.indexOf(QApplication::focusWidget()));
    if (from < 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QFrame::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: moveChoice(from, 1); return;
    case Qt::Key_Left:
    case Qt::Key_Up: moveChoice(from, -1); return;
    default: QFrame::keyPressEvent(event);
    }
}

void RadioGroup::moveChoice(int from, int steps)
{
    const auto count = static_cast<int>(buttons_.size());
    QRadioButton* to = buttons_[((from + steps) % count + count) % count];
    to->setChecked(true);
    to->setFocus(Qt::OtherFocusReason);
}

void RadioGroup::arrange()
{
    if (buttons_.isEmpty())
        return;
    // Columns of equal width from 8 pixels in, 10 pixels of the width
    // left over, so that each caption keeps clear of the next circle; rows
    // share the height inside the frame.
    const QRect area = contentsRect().adjusted(4, 2, -2, -2);
    const int rows = (static_cast<int>(buttons_.size()) + columns_ - 1) / columns_;
    const int columnWidth = std::max(1, (width() - 10) / columns_);
    const int rowHeight = area.height() / rows;
    for (int i = 0; i < buttons_.size(); ++i) {
        const int column = i / rows, row = i % rows;
        const int height = std::min(rowHeight, buttons_[i]->sizeHint().height());
        buttons_[i]->setGeometry(8 + column * columnWidth, area.y() + row * rowHeight + (rowHeight - height) / 2,
                                 columnWidth, height);
    }
}

} // namespace tempirel::toolkit
