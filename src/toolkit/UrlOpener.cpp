/*
 * Parses the address strictly, so that QUrl does not correct a malformed one.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tempirel::toolkit {

void DesktopUrlOpener::open(const QString& address) { QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode)); }

} // namespace tempirel::toolkit
