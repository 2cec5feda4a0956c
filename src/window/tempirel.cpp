// Start-up: the application object titled "Tempirel", the one window, and
// the event loop. Closing the window ends the program with exit code 0.

#include <QApplication>

#include <cstdio>

#include "Application.h"
#include "DisplayCheck.h"
#include "ErrorBox.h"
#include "PictureFormats.h"
#include "PlainMessageDialog.h"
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
    if (const auto missing = window::missingDisplayMessage(window::DisplaySettings::fromProcess(argc, argv))) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    window::DisplayFailureGuard displayGuard;
    QApplication qtApplication(argc, argv);
    displayGuard.dismiss();

    toolkit::PictureFormats pictures;
    toolkit::registerJpegFormat(pictures);

    toolkit::ModalErrorBox errorBox;
    toolkit::Application application(QStringLiteral("Tempirel"), errorBox);
    toolkit::PlainMessageDialog messages(application.title());
    toolkit::DesktopUrlOpener urls;

    int exitCode = 1;
    application.run([&] {
        window::TPrinc window(application, messages, urls, pictures);
        window::Princ = &window;
        window.show();
        exitCode = QApplication::exec();
        window::Princ = nullptr;
    });
    return exitCode;
}
