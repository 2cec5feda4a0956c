#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopUrlOpener::Open(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}
