// The layout's fonts on Windows: the font it was drawn for, which Windows
// has, and the narrow face that comes with Microsoft Office.

#include "FontCheck.h"

namespace tempirel::window {

const QLatin1String LayoutFontFamily("MS Sans Serif");
const QLatin1String TimeCodeFontFamily("Arial Narrow");

} // namespace tempirel::window
