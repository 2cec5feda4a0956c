/*
 * Turns the core's Portuguese messages into the user's language by looking their literals up in
 * the "TPrinc" context. The not-a-number message comes as finished text, so its piece is cut out
 * and put into the translated pattern. A drop-frame error keeps its patterns and values apart: the
 * patterns are translated first, then filled in. Without a translation both come out in
 * Portuguese.
 */
#include "Translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <optional>

#include "DropFrameRefusal.h"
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
    // The 2 is the length of "%1", so nothing else fits between the core's two parts.
    static_assert(std::string_view(Source).starts_with(core::NotANumberBefore) &&
                  std::string_view(Source).ends_with(core::NotANumberAfter) &&
                  std::string_view(Source).size() == core::NotANumberBefore.size() + 2 + core::NotANumberAfter.size());
    QString message = translator ? translator->translate("TPrinc", Source) : QString();
    // The translator gives an empty text when it lacks the message; the application's lookup then
    // gives the source text at worst.
    if (message.isEmpty())
        message = QCoreApplication::translate("TPrinc", Source);
    // Filled in after the lookup, since the key must not vary with the piece.
    return message.arg(QString::fromUtf8(*piece));
}

namespace {

// A text of the core's, and the literal lupdate takes it from, which must
// stay the same text.
struct CoreText {
    const char* core;
    const char* source;
};

constexpr CoreText DropFrameTexts[] = {
    {core::DropFrameRateText,
     QT_TRANSLATE_NOOP("TPrinc", "Drop-frame só existe a 30 (29,97) ou 60 (59,94) frames/s, não a %1")},
    {core::FirstLabelText, QT_TRANSLATE_NOOP("TPrinc", "O primeiro time code, %1, não é um rótulo drop-frame: %2")},
    {core::SecondLabelText, QT_TRANSLATE_NOOP("TPrinc", "O segundo time code, %1, não é um rótulo drop-frame: %2")},
    {core::NegativeFieldText, QT_TRANSLATE_NOOP("TPrinc", "um campo é negativo")},
    {core::MinutesAbove59Text, QT_TRANSLATE_NOOP("TPrinc", "os minutos passam de 59")},
    {core::SecondsAbove59Text, QT_TRANSLATE_NOOP("TPrinc", "os segundos passam de 59")},
    {core::FramesAboveText, QT_TRANSLATE_NOOP("TPrinc", "os frames passam de %1")},
    {core::SkippedLabelText,
     QT_TRANSLATE_NOOP("TPrinc",
                       "o drop-frame pula os frames 00 a %1 no início de cada minuto que não é múltiplo de dez")},
};

// Runs at compile time, so a core text changed without its literal here stops the build.
constexpr bool sameAsTheCore()
{
    for (const CoreText& text : DropFrameTexts)
        if (std::string_view(text.core) != std::string_view(text.source))
            return false;
    return true;
}
static_assert(sameAsTheCore());

QString translatedCoreText(const char* text)
{
    // This compares addresses, not characters: only a pointer to the core's own constant matches,
    // and other text is shown untranslated.
    for (const CoreText& known : DropFrameTexts)
        if (known.core == text)
            return QCoreApplication::translate("TPrinc", known.source);
    return QString::fromUtf8(text);
}

} // namespace

QString translatedDropFrameError(const core::DropFrameError& error)
{
    const QString text = translatedCoreText(error.text());
    const QString value = QString::fromStdString(error.value());
    if (!error.reason())
        return text.arg(value);
    QString reason = translatedCoreText(error.reason());
    if (!error.reasonValue().empty()) // a reason without "%1" has none
        reason = reason.arg(QString::fromStdString(error.reasonValue()));
    // Both go in with one call, so a "%2" inside the value is not taken for the reason's place.
    return text.arg(value, reason);
}

void TranslatedMessages::showMessage(std::string_view text)
{
    // The text is UTF-8 on both sides of the translation.
    dialog_.showMessage(translated(text, translator_).toStdString());
}

} // namespace tempirel::translation
