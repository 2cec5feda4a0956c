#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QStringList>

class QRadioButton;
class QStyle;

namespace tempirel::toolkit {

// A label or picture that answers a click of the left mouse button.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

    // Acts as a click does; for assistive technology.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A lowered line along the bottom edge of its box: a rule.
class BevelLine : public QWidget {
    Q_OBJECT
public:
    explicit BevelLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A group box drawn the classic way: an etched frame whose top line runs
// through the middle of the caption's first line of text, interrupted by the
// caption, which stands 8 pixels from the left edge. The box's geometry is
// the frame's outer rectangle, caption included.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr);

    // The top of the frame, in the box's own coordinates.
    int frameTop() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A captionless group of radio buttons laid out in columns, one of which is
// chosen; itemIndex() is -1 when none is. The group is one stop for Tab:
// only the chosen item takes the focus by Tab, and each arrow key moves the
// choice to the next item (Right, Down) or the previous one (Left, Up),
// wrapping around at either end.
class RadioGroup : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    QStringList items() const { return items_; }
    void setItems(const QStringList& items);
    int columns() const { return columns_; }
    void setColumns(int columns);
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* button(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    // Moves the choice and the focus from an item by steps items, wrapping
    // around.
    void moveChoice(int from, int steps);
    void updateTabStops();

    QStringList items_;
    int wantedIndex_ = -1; // the choice asked for before the items exist
    QList<QRadioButton*> buttons_;
    int columns_ = 1;
    QStyle* itemStyle_; // owned as a child
};

} // namespace tempirel::toolkit
