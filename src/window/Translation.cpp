/*
 * Loads the program's translation and puts the core's UTF-8 messages into the user's language on
 * their way to the dialog. Only the message about an invalid integer is recognised, by its fixed
 * start and end; other text goes on untranslated.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tempirel::window {

namespace {

// The core's message, as FrameUntText writes it, around the piece it quotes.
constexpr std::string_view NotANumberPrefix = "A seqüência \"";
constexpr std::string_view NotANumberSuffix = "\" não é um valor inteiro válido. O valor considerado foi zero.";

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool loadTranslation(QTranslator& translator, const QLocale& locale)
{
    // Looks for tempirel_en_US.qm, then tempirel_en.qm, for each of the
    // user's languages in turn.
    return translator.load(locale, QStringLiteral("tempirel"), QStringLiteral("_"), QStringLiteral(":/i18n"));
}

QString TranslatedMessages::translated(std::string_view text, const QTranslator* translator)
{
    // The length test matters where one quote mark serves as both the prefix's last character and
    // the suffix's first: both ends match, yet the length computed below would be 0 - 1 and wrap
    // round.
    if (text.size() >= NotANumberPrefix.size() + NotANumberSuffix.size() && text.starts_with(NotANumberPrefix) &&
        text.ends_with(NotANumberSuffix)) {
        const auto piece = text.substr(NotANumberPrefix.size(),
                                       text.size() - NotANumberPrefix.size() - NotANumberSuffix.size());
        static constexpr char Source[] =
            QT_TRANSLATE_NOOP("TPrinc", "A seqüência \"%1\" não é um valor inteiro válido. O valor considerado foi zero.");
        QString message = translator ? translator->translate("TPrinc", Source) : QString();
        // A translator without this entry gives an empty string; QCoreApplication then tries the
        // installed ones and falls back to the source text.
        if (message.isEmpty())
            message = QCoreApplication::translate("TPrinc", Source);
        return message.arg(fromUtf8(piece));
    }
    return fromUtf8(text);
}

void TranslatedMessages::showMessage(std::string_view text)
{
    // Held in a variable because the view passed on only points into these bytes.
    const QByteArray utf8 = translated(text, translator_).toUtf8();
    dialog_.showMessage(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace tempirel::window
