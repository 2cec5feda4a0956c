#pragma once

#include <QString>

// Opens a web address with whatever the desktop uses for it.
class IUrlOpener {
public:
    virtual void Open(const QString& address) = 0;

protected:
    ~IUrlOpener() = default;
};

// Hands the address to the desktop's URL handler, never to a shell; whether
// it could be opened is not examined and a failure shows nothing.
class DesktopUrlOpener : public IUrlOpener {
public:
    void Open(const QString& address) override;
};
