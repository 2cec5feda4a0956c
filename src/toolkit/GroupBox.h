#pragma once

#include <QGroupBox>

namespace tempirel::toolkit {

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

} // namespace tempirel::toolkit
