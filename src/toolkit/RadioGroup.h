#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QRadioButton;
class QStyle;

namespace tempirel::toolkit {

// A captionless group of radio buttons laid out in columns, one of which is
// chosen; itemIndex() is -1 when none is. Qt's auto-exclusive buttons move
// the choice along a row with Left and Right and make the group one Tab stop;
// ours are the wrap-around at either end, Up and Down as previous and next,
// and that stop on the chosen item (Qt leaves it on the item last focused).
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
    void keyPressEvent(QKeyEvent* event) override;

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
