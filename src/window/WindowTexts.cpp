#include "WindowTexts.h"

#include <QCoreApplication>

namespace tempirel::window {

QString WebSiteHost()
{
    return QStringLiteral(TEMPIREL_WEB_SITE_HOST);
}

std::string aboutText()
{
    // Two blanks stand between "fitas" and "claqueres", as the text has
    // always had them.
    const QString text =
        QCoreApplication::translate(
            "TPrinc", "O Tempirel é uma calculadora de tempo, que inclui horas, minutos, segundos e frames "
                      "para uso em vídeo ou áudio. É um freeware e também um componente do software Lantorra "
                      "(software de decupagem de fitas, com cadastro de fitas  claqueres, emissão de "
                      "relatórios, entre outras funcionalidades), com o qual tem total compatibilidade. ") +
        QStringLiteral("\r\n\r\n") +
        QCoreApplication::translate("TPrinc",
                                    "Para disponibilizar o software em seu site, envie-nos um email através de "
                                    "nossa homepage: ") +
        WebSiteHost();
    return text.toStdString();
}

std::span<const AccessibleText> accessibleTexts()
{
    // Marked for translation here; the window translates them as it sets them.
    static constexpr AccessibleText texts[] = {
        {"EditTempoI", QT_TRANSLATE_NOOP("TPrinc", "Primeiro tempo"), ""},
        {"EditTempoF", QT_TRANSLATE_NOOP("TPrinc", "Segundo tempo"), ""},
        {"RGOp", QT_TRANSLATE_NOOP("TPrinc", "Operação"), ""},
        {"ButCalc", QT_TRANSLATE_NOOP("TPrinc", "Calcular"), QT_TRANSLATE_NOOP("TPrinc", "Calcular o resultado (Ctrl+ENTER)")},
        {"EditResultado", QT_TRANSLATE_NOOP("TPrinc", "Resultado"), ""},
        {"SpeedButton1", QT_TRANSLATE_NOOP("TPrinc", "Sobre o Tempirel"), QT_TRANSLATE_NOOP("TPrinc", "Tecla F1")},
        {"EditFPS", "", QT_TRANSLATE_NOOP("TPrinc", "Número de frames por segundo (FPS); tecla Alt+F")},
        {"Image1", QT_TRANSLATE_NOOP("TPrinc", "Banner do Lantorra; clique para visitar o site"), ""},
        {"Panel1", QT_TRANSLATE_NOOP("TPrinc", "Logotipo da Selvaro"), ""},
        {"Image2", QT_TRANSLATE_NOOP("TPrinc", "Logotipo da Selvaro; clique para visitar o site"), ""},
    };
    return texts;
}

QString frameCountName(FrameCount count, const QString& number)
{
    static constexpr const char* names[] = {
        QT_TRANSLATE_NOOP("TPrinc", "Frames do primeiro tempo: %1"),
        QT_TRANSLATE_NOOP("TPrinc", "Frames do segundo tempo: %1"),
        QT_TRANSLATE_NOOP("TPrinc", "Frames do resultado: %1"),
    };
    return QCoreApplication::translate("TPrinc", names[static_cast<int>(count)]).arg(number);
}

QString resultAnnouncement(const QString& timeCode, const QString& frames)
{
    return QCoreApplication::translate("TPrinc", "Resultado: %1, %2 frames").arg(timeCode, frames);
}

std::span<const char* const> operationNames()
{
    static constexpr const char* names[] = {
        QT_TRANSLATE_NOOP("TPrinc", "Somar"),
        QT_TRANSLATE_NOOP("TPrinc", "Subtrair"),
        QT_TRANSLATE_NOOP("TPrinc", "Multiplicar"),
        QT_TRANSLATE_NOOP("TPrinc", "Dividir"),
    };
    return names;
}

} // namespace tempirel::window
