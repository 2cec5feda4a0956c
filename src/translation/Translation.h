#pragma once

#include <QLocale>
#include <QString>
#include <string_view>

#include "MessageDialog.h"

class QTranslator;

namespace tempirel::core {
class DropFrameError;
}

namespace tempirel::translation {

// Loads the window's translation for `locale` (English for an English
// locale); Portuguese (Brazil), the language the texts are written in, and
// every language without a translation, the C locale included, need none.
// Tells whether one was loaded; install it before the window is made.
bool loadTranslation(QTranslator& translator, const QLocale& locale = QLocale());

// The same for this process's user: on Linux the system locale's languages,
// as Qt reads them from the environment; on Windows the user's display
// languages, in their order, and not the format of dates and numbers, which
// Qt's system locale adds (UserTranslationLinux.cpp, UserTranslationWindows.cpp).
bool loadUserTranslation(QTranslator& translator);

// The message dialog of the window, showing the core's messages in the
// user's language. The core, free of Qt, writes its one message (a piece of
// a time code that is not a number) in Portuguese; this puts it through the
// translation. Any other text is shown as it comes, already translated by
// whoever made it.
//
// The translation is the application's installed one, or `translator` where
// no application object exists (the command line).
class TranslatedMessages final : public base::MessageDialog {
public:
    explicit TranslatedMessages(base::MessageDialog& dialog, const QTranslator* translator = nullptr)
        : dialog_(dialog), translator_(translator)
    {}
    void showMessage(std::string_view text) override;

    static QString translated(std::string_view text, const QTranslator* translator = nullptr);

private:
    base::MessageDialog& dialog_;
    const QTranslator* translator_;
};

// The core's refusal of a drop-frame calculation in the user's language.
QString translatedDropFrameError(const core::DropFrameError& error);

} // namespace tempirel::translation
