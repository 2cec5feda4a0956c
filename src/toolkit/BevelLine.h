#pragma once

#include <QWidget>

namespace tempirel::toolkit {

// A lowered line along the bottom edge of its box: a rule.
class BevelLine : public QWidget {
    Q_OBJECT
public:
    explicit BevelLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tempirel::toolkit
