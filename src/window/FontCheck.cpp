/*
 * Turns the state of the installed fonts into warning lines ready to print. The overload without
 * parameters puts its questions to Qt's font database, so it needs the application object to
 * exist; the other decides from its arguments alone.
 */
#include "FontCheck.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace tempirel::window {

QStringList missingFontMessages(const std::function<bool(const QString& family)>& hasFamily, bool anyFont)
{
    // Returns at once, so that a machine without fonts gets this single line and not the two about
    // missing families as well.
    if (!anyFont)
        return {QStringLiteral("tempirel: no fonts are installed, so every character is drawn as a box; "
                               "install the packages fonts-dejavu-extra and fonts-liberation")};
    QStringList messages;
    if (!hasFamily(LayoutFontFamily))
        messages << QStringLiteral("tempirel: the layout font DejaVu Sans Condensed is missing "
                                   "(package fonts-dejavu-extra); the window is drawn with another font");
    if (!hasFamily(TimeCodeFontFamily))
        messages << QStringLiteral("tempirel: the time code font Liberation Sans Narrow is missing "
                                   "(package fonts-liberation); time codes are drawn a little smaller");
    // Empty when both families are found; with both missing, the layout font's line comes first.
    return messages;
}

QStringList missingFontMessages()
{
    // With no font files Qt still lists fontconfig's generic names (Sans
    // Serif, Serif, Monospace), but the default font then finds no face.
    return missingFontMessages([](const QString& family) { return QFontDatabase::hasFamily(family); },
                               !QFontInfo(QFont()).family().isEmpty());
}

} // namespace tempirel::window
