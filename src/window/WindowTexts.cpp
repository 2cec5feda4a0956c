#include "WindowTexts.h"

namespace tempirel::window {

QString WebSiteHost()
{
    return QStringLiteral(TEMPIREL_WEB_SITE_HOST);
}

std::string aboutText()
{
    // Two blanks stand between "fitas" and "claqueres", as the text has
    // always had them.
    return std::string("O Tempirel é uma calculadora de tempo, que inclui horas, minutos, segundos e frames "
                       "para uso em vídeo ou áudio. É um freeware e também um componente do software Lantorra "
                       "(software de decupagem de fitas, com cadastro de fitas  claqueres, emissão de "
                       "relatórios, entre outras funcionalidades), com o qual tem total compatibilidade. ") +
           "\r\n\r\n" +
           "Para disponibilizar o software em seu site, envie-nos um email através de nossa homepage: " +
           TEMPIREL_WEB_SITE_HOST;
}

} // namespace tempirel::window
