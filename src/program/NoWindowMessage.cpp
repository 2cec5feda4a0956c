#include "NoWindowMessage.h"

#include <QTranslator>

#include <algorithm>
#include <vector>

#include "PlatformChoice.h"

namespace tempirel::program {

namespace {

// The line's texts, written in Portuguese as the window's are, English from
// the translation when the user reads English.
class Texts {
public:
    explicit Texts(const QTranslator* english) : english_(english) {}
    std::string operator()(const char* source, const std::string& argument = {}) const
    {
        QString text = english_ ? english_->translate("NoWindowMessage", source) : QString();
        if (text.isEmpty())
            text = QString::fromUtf8(source);
        if (text.contains(QLatin1String("%1")))
            text = text.arg(QString::fromStdString(argument));
        return text.toStdString();
    }

private:
    const QTranslator* english_;
};

bool isWayland(const std::string& entry) { return entry.starts_with("wayland"); }

// What keeps one entry from opening the window, and what cures it: a
// package to install, a display the user named to look at, or a variable
// to set. Some are known before Qt is asked; a display that is there may
// still refuse, and entries other than X11 and Wayland need no display
// server, so those are left to Qt.
struct Obstacle {
    std::string reason;
    bool known = true;
    std::string package{};
    std::string display{};
    std::string variable{};
};

Obstacle obstacle(const std::string& entry, const DisplaySettings& settings, const Texts& said)
{
    if (entry == "xcb") {
        if (settings.display.empty())
            return {.reason = said(QT_TRANSLATE_NOOP("NoWindowMessage", "DISPLAY não está definida")),
                    .variable = "DISPLAY"};
        if (!settings.xcbPlugin)
            return {.reason = said(QT_TRANSLATE_NOOP("NoWindowMessage", "falta o plugin de plataforma X11 do Qt")),
                    .package = "qt6-qpa-plugins"};
        return {.reason = said(QT_TRANSLATE_NOOP("NoWindowMessage", "o display X '%1' não pode ser alcançado"),
                               settings.display),
                .known = false,
                .display = settings.display};
    }
    if (isWayland(entry)) {
        if (!settings.waylandPlugin)
            return {.reason = said(QT_TRANSLATE_NOOP("NoWindowMessage", "falta o plugin de plataforma Wayland do Qt")),
                    .package = "qt6-wayland"};
        // Unset, with no socket by the default name either, it is the
        // variable that is missing; a socket left by a compositor that has
        // gone is a display that cannot be reached.
        if (settings.waylandDisplay.empty() && !settings.waylandSocket)
            return {.reason = said(QT_TRANSLATE_NOOP("NoWindowMessage", "WAYLAND_DISPLAY não está definida")),
                    .variable = "WAYLAND_DISPLAY"};
        const std::string name = waylandDisplayName(settings);
        return {.reason =
                    said(QT_TRANSLATE_NOOP("NoWindowMessage", "o display Wayland '%1' não pode ser alcançado"), name),
                .known = !settings.waylandSocket,
                .display = name};
    }
    return {.reason =
                said(QT_TRANSLATE_NOOP("NoWindowMessage", "a plataforma '%1' do Qt não pode ser iniciada"), entry),
            .known = false};
}

void addOnce(std::vector<std::string>& list, const std::string& item)
{
    if (!item.empty() && std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

std::string joined(const std::vector<std::string>& items, const std::string& separator)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

} // namespace

std::string cannotOpenMessage(const DisplaySettings& settings, const QTranslator* english)
{
    const Texts said(english);
    std::vector<std::string> reasons, packages, displays, variables;
    for (const std::string& entry : triedEntries(settings)) {
        const Obstacle why = obstacle(entry, settings, said);
        addOnce(reasons, why.reason);
        addOnce(packages, why.package);
        addOnce(displays, why.display);
        addOnce(variables, why.variable);
    }
    // A missing package is what to tell first: installing it is the cure.
    std::string advice;
    if (!packages.empty())
        advice = packages.size() == 1
                     ? said(QT_TRANSLATE_NOOP("NoWindowMessage", "instale o pacote %1"), packages.front())
                     : said(QT_TRANSLATE_NOOP("NoWindowMessage", "instale os pacotes %1"),
                            joined(packages, said(QT_TRANSLATE_NOOP("NoWindowMessage", " e "))));
    else if (!displays.empty())
        advice = displays.size() == 1
                     ? said(QT_TRANSLATE_NOOP("NoWindowMessage",
                                              "verifique se ele está em execução e se este usuário pode usá-lo"))
                     : said(QT_TRANSLATE_NOOP("NoWindowMessage",
                                              "verifique se um deles está em execução e se este usuário pode usá-lo"));
    else if (!variables.empty())
        advice = std::ranges::count(variables, "DISPLAY")
                     ? said(QT_TRANSLATE_NOOP("NoWindowMessage",
                                              "inicie-o de uma sessão gráfica, ou defina %1, por exemplo DISPLAY=:0"),
                            joined(variables, said(QT_TRANSLATE_NOOP("NoWindowMessage", " ou "))))
                     : said(QT_TRANSLATE_NOOP("NoWindowMessage", "inicie-o de uma sessão gráfica, ou defina %1"),
                            joined(variables, said(QT_TRANSLATE_NOOP("NoWindowMessage", " ou "))));
    else
        advice = said(
            QT_TRANSLATE_NOOP("NoWindowMessage", "verifique o nome da plataforma em QT_QPA_PLATFORM ou -platform"));
    const std::string because = joined(reasons, said(QT_TRANSLATE_NOOP("NoWindowMessage", ", e ")));
    return "tempirel: " +
           said(QT_TRANSLATE_NOOP("NoWindowMessage", "não foi possível abrir a janela: %1."), because + "; " + advice);
}

std::optional<std::string> cannotStartMessage(const DisplaySettings& settings, const QTranslator* english)
{
    const Texts said(english);
    const auto known = [&](const std::string& entry) { return obstacle(entry, settings, said).known; };
    if (std::ranges::all_of(triedEntries(settings), known))
        return cannotOpenMessage(settings, english);
    return std::nullopt;
}

} // namespace tempirel::program
