// The layout's fonts on Windows. MS Sans Serif, the font the layout was
// drawn for, is a bitmap font there, which Qt 6 does not draw; Microsoft
// Sans Serif is its outline face, of the same measures, on every Windows.
// The narrow face for the time codes comes with Microsoft Office; without
// it the fields draw the layout font a little smaller, as on Linux.

#include "FontCheck.h"

namespace tempirel::window {

const QLatin1String LayoutFontFamily("Microsoft Sans Serif");
const QLatin1String TimeCodeFontFamily("Arial Narrow");

} // namespace tempirel::window
