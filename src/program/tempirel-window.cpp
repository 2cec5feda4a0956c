// The window program, which `tempirel` becomes when no command-line command
// is given: the application object titled "Tempirel", the one window, and
// the event loop. Closing the window ends the program with exit code 0.
// It reads no option of ours: only `tempirel` starts it, once it has read
// the command line and found no command there, so what is left is Qt's own
// (-platform, -style...), which the application object takes.

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

#include "AccessibleInterfaces.h"
#include "Application.h"
#include "Clipboard.h"
#include "ConfirmDialog.h"
#include "DisplayFailureGuard.h"
#include "ErrorBox.h"
#include "FileSaveDialog.h"
#include "FirstPaint.h"
#include "FontCheck.h"
#include "NoWindowMessage.h"
#include "PlatformChoice.h"
#include "PlainMessageDialog.h"
#include "QtTranslations.h"
#include "StateFolder.h"
#include "Translation.h"
#include "UrlOpener.h"
#include "VersionRecord.h"
#include "main.h"

int main(int argc, char* argv[])
{
    using namespace tempirel;

    // The desktop matches the window by this name; Qt must not add a display
    // name to window titles, so none is set.
    QApplication::setApplicationName(QStringLiteral("tempirel"));
    QApplication::setApplicationVersion(QString::fromLatin1(TempirelVersion.FileVersion));
    // A Wayland shell finds the desktop entry, its name and icon, by this id.
    QApplication::setDesktopFileName(QStringLiteral(TEMPIREL_APP_ID));
    // Loaded first, so that the line saying no window can open is in the
    // user's language too.
    QTranslator translation;
    const bool english = translation::loadUserTranslation(translation);
    const QTranslator* const englishTexts = english ? &translation : nullptr;
    const auto display = program::DisplaySettings::fromProcess(argc, argv);
    if (const auto refusal = program::cannotStartMessage(display, englishTexts)) {
        std::fprintf(stderr, "%s\n", refusal->c_str());
        return 1;
    }
    program::QtArguments qtArguments(argc, argv, display);
    program::DisplayFailureGuard displayGuard(display, englishTexts);
    QApplication qtApplication(qtArguments.count(), qtArguments.values());
    displayGuard.dismiss();

    if (english)
        QApplication::installTranslator(&translation);

    // Said once, before the window: it still shows, with other fonts.
    for (const QString& message : window::missingFontMessages())
        std::fprintf(stderr, "%s\n", qPrintable(message));

    window::installAccessibleInterfaces();

    toolkit::ModalErrorBox errorBox;
    toolkit::Application application(QStringLiteral("Tempirel"), errorBox);
    toolkit::PlainMessageDialog dialog(application.title());
    translation::TranslatedMessages messages(dialog);
    toolkit::DesktopUrlOpener urls;
    toolkit::SystemClipboard clipboard;
    toolkit::SystemFileSaveDialog saveDialog;
    toolkit::SystemConfirmDialog confirm(application.title());

    int exitCode = 1;
    application.run([&] {
        window::TPrinc window(application, messages, urls, clipboard, saveDialog, confirm, toolkit::stateFolder());
        window::Princ = &window;
        if (!english) // Qt's own menus and buttons in the window's language, first needed once it shows
            toolkit::afterFirstPaint(window, application, [] {
                toolkit::installQtTranslations(QLocale(QLocale::Portuguese, QLocale::Brazil));
            });
        window.show();
        exitCode = QApplication::exec();
        window::Princ = nullptr;
    });
    return exitCode;
}
