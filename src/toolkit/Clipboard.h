#pragma once

#include <QString>

namespace tempirel::toolkit {

// Where the window's copies go: the desktop's clipboard, or a fake in tests.
class Clipboard {
public:
    virtual void setText(const QString& text) = 0;

protected:
    ~Clipboard() = default;
};

// The desktop's clipboard, through Qt.
class SystemClipboard : public Clipboard {
public:
    void setText(const QString& text) override;
};

} // namespace tempirel::toolkit
