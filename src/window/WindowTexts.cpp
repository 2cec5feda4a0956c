/*
 * Builds the window's Portuguese texts and puts them in the user's language. Fixed tables hold the
 * source strings, marked for translation but left as they are; the lookup happens when a text is
 * asked for, through one helper and one context. Spoken results are built in layers: an amount
 * gets its unit, the amounts are joined into a duration, and the duration and frame count go into
 * the announcement sentence. Nothing here touches a control; callers set, show or speak what is
 * returned.
 */
#include "WindowTexts.h"

#include <iterator>

#include <QCoreApplication>
#include <QStringList>

#include "FrameUnt.h"

namespace tempirel::window {

QString WebSiteHost() { return QStringLiteral(TEMPIREL_WEB_SITE_HOST); }

std::string aboutText()
{
    // Two blanks stand between "fitas" and "claqueres", as the text has
    // always had them.
    const QString text =
        QCoreApplication::translate(
            "TPrinc", "O Tempirel é uma calculadora de tempo, que inclui horas, minutos, segundos e frames "
                      "para uso em vídeo ou áudio. É um freeware e também um componente do software Lantorra "
                      "(software de decupagem de fitas, com cadastro de fitas  claqueres, emissão de "
                      "relatórios, entre outras funcionalidades), com o qual tem total compatibilidade. ") +
        QStringLiteral("\r\n\r\n") +
        QCoreApplication::translate("TPrinc",
                                    "Para disponibilizar o software em seu site, envie-nos um email através de "
                                    "nossa homepage: ") +
        WebSiteHost();
    // The conversion gives UTF-8, so the accented letters survive in the std::string.
    return text.toStdString();
}

// Each component must equal a control's object name, since the window finds the control by it. An
// empty name or description is skipped there, so what was set earlier, such as the description
// from a hint, stays.
std::span<const AccessibleText> accessibleTexts()
{
    // Marked for translation here; the window translates them as it sets them.
    static constexpr AccessibleText texts[] = {
        {"EditTempoI", QT_TRANSLATE_NOOP("TPrinc", "Primeiro tempo"), ""},
        {"EditTempoF", QT_TRANSLATE_NOOP("TPrinc", "Segundo tempo"), ""},
        {"RGOp", QT_TRANSLATE_NOOP("TPrinc", "Operação"), ""},
        {"ButCalc", QT_TRANSLATE_NOOP("TPrinc", "Calcular"),
         QT_TRANSLATE_NOOP("TPrinc", "Calcular o resultado (Ctrl+ENTER)")},
        {"EditResultado", QT_TRANSLATE_NOOP("TPrinc", "Resultado"), ""},
        {"SpeedButton1", QT_TRANSLATE_NOOP("TPrinc", "Sobre o Tempirel"), QT_TRANSLATE_NOOP("TPrinc", "Tecla F1")},
        {"EditFPS", "", QT_TRANSLATE_NOOP("TPrinc", "Número de frames por segundo (FPS); tecla Alt+F")},
        {"Image1", QT_TRANSLATE_NOOP("TPrinc", "Banner do Lantorra; clique para visitar o site"), ""},
        {"Panel1", QT_TRANSLATE_NOOP("TPrinc", "Logotipo da Selvaro"), ""},
        {"Image2", QT_TRANSLATE_NOOP("TPrinc", "Logotipo da Selvaro; clique para visitar o site"), ""},
    };
    return texts;
}

QString frameCountName(FrameCount count, const QString& number)
{
    // Indexed by FrameCount, so the rows must follow the order First, Second, Result.
    static constexpr const char* names[] = {
        QT_TRANSLATE_NOOP("TPrinc", "Frames do primeiro tempo: %1"),
        QT_TRANSLATE_NOOP("TPrinc", "Frames do segundo tempo: %1"),
        QT_TRANSLATE_NOOP("TPrinc", "Frames do resultado: %1"),
    };
    return QCoreApplication::translate("TPrinc", names[static_cast<int>(count)]).arg(number);
}

// A text without a translation comes back as written. Since the argument is a variable, the
// literal has to be marked with QT_TRANSLATE_NOOP where it stands, or the extraction tool does not
// see it.
QString translated(const char* text) { return QCoreApplication::translate("TPrinc", text); }

namespace {

// What is said of a negative amount: "menos" before its magnitude.
QString negated(const QString& said) { return translated(QT_TRANSLATE_NOOP("TPrinc", "menos %1")).arg(said); }

// The units of a time code's pieces, in the order they are said.
enum class Unit { Hour, Minute, Second, Frame };

// An amount with its unit: "1 hora", "2 horas", "menos 1 hora". Singular and
// plural are texts of their own: Qt's plural forms (%n) would need a
// translation for Portuguese too, the language the texts are written in.
QString spokenAmount(std::int64_t amount, Unit unit)
{
    // One row for each Unit, in the enum's order; the singular holds its "1" in the text and takes
    // no argument.
    static constexpr const char* names[][2] = {
        {QT_TRANSLATE_NOOP("TPrinc", "1 hora"), QT_TRANSLATE_NOOP("TPrinc", "%1 horas")},
        {QT_TRANSLATE_NOOP("TPrinc", "1 minuto"), QT_TRANSLATE_NOOP("TPrinc", "%1 minutos")},
        {QT_TRANSLATE_NOOP("TPrinc", "1 segundo"), QT_TRANSLATE_NOOP("TPrinc", "%1 segundos")},
        {QT_TRANSLATE_NOOP("TPrinc", "1 frame"), QT_TRANSLATE_NOOP("TPrinc", "%1 frames")},
    };
    // In 64 bits even the lowest 32-bit frame count can be negated without overflow.
    const std::int64_t magnitude = amount < 0 ? -amount : amount;
    const auto& name = names[static_cast<int>(unit)];
    // Zero takes the plural: 0 gives "0 frames", -1 gives "menos 1 frame".
    const QString said = magnitude == 1 ? translated(name[0]) : translated(name[1]).arg(magnitude);
    return amount < 0 ? negated(said) : said;
}

QString spokenTimeCode(const core::TTimeCode& timeCode)
{
    // A negative duration, shown as "-" and its magnitude, is said the same
    // way.
    const bool negative = core::isNegativeDuration(timeCode);
    // The order matches Unit, because the loop turns the index into the unit.
    const std::int64_t fields[] = {timeCode.Hours, timeCode.Minutes, timeCode.Seconds, timeCode.Frames};
    QStringList pieces;
    for (int i = 0; i < static_cast<int>(std::size(fields)); ++i)
        if (fields[i] != 0)
            pieces.append(spokenAmount(negative ? -fields[i] : fields[i], static_cast<Unit>(i)));
    // Must come before takeLast, which needs a list that is not empty.
    if (pieces.isEmpty())
        return translated(QT_TRANSLATE_NOOP("TPrinc", "zero"));
    // "a, b e c": commas between the pieces, the last one joined by "e".
    const QString last = pieces.takeLast();
    // 1 h, 2 min and 30 s become "1 hora, 2 minutos e 30 segundos"; a single piece stands alone.
    const QString said =
        pieces.isEmpty()
            ? last
            : translated(QT_TRANSLATE_NOOP("TPrinc", "%1 e %2")).arg(pieces.join(QStringLiteral(", ")), last);
    // The pieces had their signs flipped above, so "menos" is said once for the whole: fields -1,
    // 0, -30, 0 of a negative duration give "menos 1 hora e 30 segundos".
    return negative ? negated(said) : said;
}

} // namespace

QString resultAnnouncement(const core::TTimeCode& timeCode, std::int32_t frames, bool dropFrame)
{
    const char* const said = dropFrame ? QT_TRANSLATE_NOOP("TPrinc", "Resultado: %1, %2, drop-frame")
                                       : QT_TRANSLATE_NOOP("TPrinc", "Resultado: %1, %2");
    // Both arguments go in with one call, so a "%" sequence inside the first could not be taken
    // for a place marker.
    return translated(said).arg(spokenTimeCode(timeCode), spokenAmount(frames, Unit::Frame));
}

QString semicolonFramesNote()
{
    // The window compares its status message with this text to take the note off at the next
    // calculation, so both must come from here.
    return translated(QT_TRANSLATE_NOOP("TPrinc", "Contado como non-drop; a caixa Drop-frame lê o ; como drop-frame"));
}

QString frameRateNote()
{
    return translated(
        QT_TRANSLATE_NOOP("TPrinc", "Para 23,976/29,97/59,94 digite 24/30/60 (non-drop) ou marque Drop-frame"));
}

const CopyFormWords* copyFormWords(std::string_view form)
{
    static const CopyFormWords words[] = {
        {"editing", "copyForEditing", QT_TRANSLATE_NOOP("TPrinc", "Copiar para edição"),
         Qt::CTRL | Qt::SHIFT | Qt::Key_C},
    };
    // The match is exact, and the pointer stays valid because the table is static. The caller
    // skips a form that yields null, so a new row is enough to give another of the core's forms
    // its key and menu item.
    for (const CopyFormWords& copy : words)
        if (copy.form == form)
            return &copy;
    return nullptr;
}

std::span<const char* const> operationNames()
{
    // The position is the index of the operation's radio button, so reordering the rows would give
    // buttons the wrong spoken names. The caller translates each one.
    static constexpr const char* names[] = {
        QT_TRANSLATE_NOOP("TPrinc", "Somar"),
        QT_TRANSLATE_NOOP("TPrinc", "Subtrair"),
        QT_TRANSLATE_NOOP("TPrinc", "Multiplicar"),
        QT_TRANSLATE_NOOP("TPrinc", "Dividir"),
    };
    return names;
}

QString spokenDuration(const core::TTimeCode& timeCode) { return spokenTimeCode(timeCode); }

QString spokenFrames(std::int32_t frames) { return spokenAmount(frames, Unit::Frame); }

} // namespace tempirel::window
