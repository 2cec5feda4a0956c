#pragma once

#include <QLatin1String>
#include <QStringList>

#include <functional>

namespace tempirel::window {

// The font the layout is drawn with, and the narrow one that the time codes
// need: on Linux DejaVu Sans Condensed and Liberation Sans Narrow; on Windows
// Microsoft Sans Serif and Arial Narrow (FontFamiliesLinux.cpp,
// FontFamiliesWindows.cpp).
extern const QLatin1String LayoutFontFamily;
extern const QLatin1String TimeCodeFontFamily;

// The window is laid out for DejaVu Sans Condensed and draws its time codes
// in Liberation Sans Narrow. Where one is missing the window still shows,
// with another font; the lines here, in the window's language, say which
// font and which Debian package brings it. No fonts at all gets one line of its own, since then every
// character is a box.
QStringList missingFontMessages(const std::function<bool(const QString& family)>& hasFamily, bool anyFont);

// The same for the fonts of this machine, as Qt finds them.
QStringList missingFontMessages();

} // namespace tempirel::window
