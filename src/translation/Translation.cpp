#include "Translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <optional>

#include "FrameUnt.h"

namespace tempirel::translation {

bool loadTranslation(QTranslator& translator, const QLocale& locale)
{
    // Looks for tempirel_en_US.qm, then tempirel_en.qm, for each of the
    // user's languages in turn.
    return translator.load(locale, QStringLiteral("tempirel"), QStringLiteral("_"), QStringLiteral(":/i18n"));
}

QString TranslatedMessages::translated(std::string_view text, const QTranslator* translator)
{
    const std::optional<std::string_view> piece = core::notANumberPiece(text);
    if (!piece)
        return QString::fromUtf8(text);
    // lupdate takes the text to translate from this literal only; it must
    // stay the core's message with "%1" for the piece.
    static constexpr char Source[] =
        QT_TRANSLATE_NOOP("TPrinc", "A seqüência \"%1\" não é um valor inteiro válido. O valor considerado foi zero.");
    static_assert(std::string_view(Source).starts_with(core::NotANumberBefore) &&
                  std::string_view(Source).ends_with(core::NotANumberAfter) &&
                  std::string_view(Source).size() == core::NotANumberBefore.size() + 2 + core::NotANumberAfter.size());
    QString message = translator ? translator->translate("TPrinc", Source) : QString();
    if (message.isEmpty())
        message = QCoreApplication::translate("TPrinc", Source);
    return message.arg(QString::fromUtf8(*piece));
}

void TranslatedMessages::showMessage(std::string_view text)
{
    dialog_.showMessage(translated(text, translator_).toStdString());
}

} // namespace tempirel::translation
