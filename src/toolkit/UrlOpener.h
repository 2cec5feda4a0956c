#pragma once

#include <QString>

namespace tempirel::toolkit {

// Opens a web address with whatever the desktop uses for it.
class UrlOpener {
public:
    virtual void open(const QString& address) = 0;

protected:
    ~UrlOpener() = default;
};

// Hands the address to the desktop's URL handler, never to a shell; whether
// it could be opened is not examined and a failure shows nothing.
class DesktopUrlOpener : public UrlOpener {
public:
    void open(const QString& address) override;
};

} // namespace tempirel::toolkit
