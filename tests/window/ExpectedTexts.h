#pragma once

#include <QString>

// Texts of the window that more than one test looks for.
inline const QString Host = QStringLiteral(TEMPIREL_WEB_SITE_HOST);
inline const QString Lantorra =
    QStringLiteral("Conheça o Lantorra, software de cadastro, registro e pesquisa para decupagem de fitas");
