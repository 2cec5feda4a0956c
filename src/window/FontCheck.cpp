#include "FontCheck.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace tempirel::window {

namespace {

// In the window's language, led by the program's name.
QString line(const char* text) { return QStringLiteral("tempirel: ") + QCoreApplication::translate("FontCheck", text); }

} // namespace

QStringList missingFontMessages(const std::function<bool(const QString& family)>& hasFamily, bool anyFont)
{
    if (!anyFont)
        return {line(QT_TRANSLATE_NOOP("FontCheck", "não há fontes instaladas, então cada caractere é desenhado "
                                                    "como uma caixa; instale os pacotes fonts-dejavu-extra e "
                                                    "fonts-liberation."))};
    QStringList messages;
    if (!hasFamily(LayoutFontFamily))
        messages << line(QT_TRANSLATE_NOOP("FontCheck", "falta a fonte do layout, DejaVu Sans Condensed (pacote "
                                                        "fonts-dejavu-extra); a janela é desenhada com outra fonte."));
    if (!hasFamily(TimeCodeFontFamily))
        messages << line(QT_TRANSLATE_NOOP("FontCheck",
                                           "falta a fonte dos timecodes, Liberation Sans Narrow (pacote "
                                           "fonts-liberation); os timecodes são desenhados um pouco menores."));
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
