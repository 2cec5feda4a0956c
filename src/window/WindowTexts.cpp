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
    static constexpr AccessibleText texts[] = {
        {"EditTempoI", "Primeiro tempo", ""},
        {"EditTempoF", "Segundo tempo", ""},
        {"RGOp", "Operação", ""},
        {"ButCalc", "Calcular", "Calcular o resultado (Ctrl+ENTER)"},
        {"EditResultado", "Resultado", ""},
        {"SpeedButton1", "Sobre o Tempirel", ""},
        {"Image1", "Banner do Lantorra; clique para visitar o site", ""},
        {"Panel1", "Logotipo da Selvaro", ""},
        {"Image2", "Logotipo da Selvaro; clique para visitar o site", ""},
        {"StatusBar1", "Barra de status", ""},
    };
    return texts;
}

std::span<const std::string_view> operationNames()
{
    static constexpr std::string_view names[] = {"Somar", "Subtrair", "Multiplicar", "Dividir"};
    return names;
}

} // namespace tempirel::window
