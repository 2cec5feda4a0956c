#include "DisplayFailureGuard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "NoWindowMessage.h"

namespace tempirel::program {

namespace {

// Qt takes a plain function as its message handler, so the guard's state is
// kept here while it is alive.
struct Guarded {
    QtMessageHandler previousHandler = nullptr;
    DisplaySettings settings;
    const QTranslator* english = nullptr;
    struct Held {
        QtMsgType type;
        QByteArray file, function;
        int line;
        const char* category;
        QString message;
    };
    std::vector<Held> held;
};
std::unique_ptr<Guarded> guarded;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        // A plugin not found where another is is no news for the user.
        if (context.category && std::strcmp(context.category, "qt.qpa.plugin") == 0) {
            guarded->held.push_back({type, context.file, context.function, context.line, context.category, message});
            return;
        }
        if (guarded->previousHandler)
            guarded->previousHandler(type, context, message);
        return;
    }
    // Qt's own fatal text speaks of reinstalling the program. Its plugin
    // folders may have moved since start-up (a qt.conf takes effect once the
    // application object exists), so the plugins are looked for again.
    DisplaySettings settings = guarded->settings;
    settings.findPlugins();
    const std::string line = cannotOpenMessage(settings, guarded->english);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    // Half-made Qt objects must not be destroyed; nothing of ours needs
    // flushing or closing.
    std::_Exit(1);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard(const DisplaySettings& settings, const QTranslator* english)
{
    guarded = std::make_unique<Guarded>();
    guarded->settings = settings;
    guarded->english = english;
    guarded->previousHandler = qInstallMessageHandler(onQtMessage);
}

void DisplayFailureGuard::dismiss()
{
    if (!active_)
        return;
    active_ = false;
    qInstallMessageHandler(guarded->previousHandler);
    // Qt made its window after all: what it said on the way is said now.
    for (const Guarded::Held& held : guarded->held) {
        const QMessageLogContext context(held.file.constData(), held.line, held.function.constData(), held.category);
        qt_message_output(held.type, context, held.message);
    }
    guarded.reset();
}

} // namespace tempirel::program
