#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QRadioButton;
class QStyle;

namespace tempirel::toolkit {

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
