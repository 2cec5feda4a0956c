/*
 * Puts text on the desktop's clipboard through Qt, replacing what was there.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tempirel::toolkit {

void SystemClipboard::setText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

} // namespace tempirel::toolkit
