// Start-up: the application object titled "Tempirel", the one window, and
// the event loop. Closing the window ends the program with exit code 0.

#include <QApplication>

#include "Application.h"
#include "ErrorBox.h"
#include "Pictures.h"
#include "PlainMessageDialog.h"
#include "UrlOpener.h"
#include "VersionRecord.h"
#include "main.h"

int main(int argc, char* argv[])
{
    // The desktop matches the window by this name; Qt must not add a display
    // name to window titles, so none is set.
    QApplication::setApplicationName(QStringLiteral("tempirel"));
    QApplication::setApplicationVersion(QString::fromLatin1(TempirelVersion.FileVersion));
    QApplication qtApplication(argc, argv);

    PictureFormats pictures;
    RegisterJpegFormat(pictures);

    ErrorBox errorBox;
    TApplication application(QStringLiteral("Tempirel"), errorBox);
    PlainMessageDialog messages(application.Title());
    DesktopUrlOpener urls;

    int exitCode = 1;
    application.Run([&] {
        TPrinc window(application, messages, urls, pictures);
        Princ = &window;
        window.show();
        exitCode = QApplication::exec();
        Princ = nullptr;
    });
    return exitCode;
}
