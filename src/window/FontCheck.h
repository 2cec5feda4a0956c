#pragma once

#include <QLatin1String>
#include <QStringList>

#include <functional>

namespace tempirel::window {

// The font the layout is drawn with on Linux, and the narrow one that the
// time codes need.
inline constexpr QLatin1String LayoutFontFamily("DejaVu Sans Condensed");
inline constexpr QLatin1String TimeCodeFontFamily("Liberation Sans Narrow");

// The window is laid out for DejaVu Sans Condensed and draws its time codes
// in Liberation Sans Narrow. Where one is missing the window still shows,
// with another font; the lines here, in the window's language, say which
// font and which Debian package brings it. No fonts at all gets one line of its own, since then every
// character is a box.
QStringList missingFontMessages(const std::function<bool(const QString& family)>& hasFamily, bool anyFont);

// The same for the fonts of this machine, as Qt finds them.
QStringList missingFontMessages();

} // namespace tempirel::window
