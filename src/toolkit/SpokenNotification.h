#pragma once

#include <QWidget>

namespace tempirel::toolkit {

// Says a short text to a screen reader without moving the focus: a
// notification that draws nothing and is shown anew with each text. Orca
// speaks a notification as it is shown.
// Ours until Qt 6.8's QAccessibleAnnouncementEvent replaces it; we build on Qt 6.4.
class SpokenNotification : public QWidget {
public:
    explicit SpokenNotification(QWidget* parent);

    void say(const QString& text);
};

} // namespace tempirel::toolkit
