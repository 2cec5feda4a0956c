#pragma once

#include <QLabel>

namespace tempirel::toolkit {

// A text that is a Tab stop, so that a screen reader reaches it, and shows
// the keyboard's focus as buttons and lists do: QLabel draws none, and only
// a thin caret at the text's end told a sighted keyboard user where it was.
class FocusLabel : public QLabel {
public:
    explicit FocusLabel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace tempirel::toolkit
