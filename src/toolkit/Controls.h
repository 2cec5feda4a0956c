#pragma once

#include <QFrame>
#include <QLabel>
#include <QList>
#include <QStringList>

class QRadioButton;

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

// A captionless group of radio buttons laid out in columns, one of which is
// chosen; itemIndex() is -1 when none is. The group is one stop for Tab:
// only the chosen item takes the focus by Tab, and the arrow keys move the
// choice among the items.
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

private:
    void arrange();
    void updateTabStops();

    QStringList items_;
    int wantedIndex_ = -1; // the choice asked for before the items exist
    QList<QRadioButton*> buttons_;
    int columns_ = 1;
};

} // namespace tempirel::toolkit
