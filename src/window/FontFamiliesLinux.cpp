// The layout's fonts on Linux, from Debian's fonts-dejavu-extra and
// fonts-liberation.

#include "FontCheck.h"

namespace tempirel::window {

const QLatin1String LayoutFontFamily("DejaVu Sans Condensed");
const QLatin1String TimeCodeFontFamily("Liberation Sans Narrow");

} // namespace tempirel::window
