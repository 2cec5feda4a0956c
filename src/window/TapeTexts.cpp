/*
 * Builds the sentences the tape window and TapeKeeper show or announce, from rows, totals, counts,
 * paths and reasons. Rows and totals come in two forms that run in parallel, one written with
 * figures and one in words for speech. The small helpers make the parts, and the public functions
 * set them into whole translated sentences. Some results are only fragments, such as the reasons a
 * file cannot be read, which another function here puts inside its own sentence. Nothing is stored
 * between calls.
 */
#include "TapeTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <iterator>

#include "CalcTape.h"
#include "WindowTexts.h"

namespace tempirel::window {

namespace {

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

QString rateText(std::int32_t rate, bool dropFrame)
{
    return translated(dropFrame ? QT_TRANSLATE_NOOP("TPrinc", "%1 frames/s, drop-frame")
                                : QT_TRANSLATE_NOOP("TPrinc", "%1 frames/s"))
        .arg(rate);
}

QString rateSpoken(std::int32_t rate, bool dropFrame)
{
    return translated(dropFrame ? QT_TRANSLATE_NOOP("TPrinc", "%1 frames por segundo, drop-frame")
                                : QT_TRANSLATE_NOOP("TPrinc", "%1 frames por segundo"))
        .arg(rate);
}

QString operationSpoken(std::int32_t operation)
{
    // The order is the operation code: 0 is "mais", 3 is "dividido por". QT_TRANSLATE_NOOP only
    // marks the literals for extraction, which lets the table be constexpr; the lookup happens at
    // the call.
    static constexpr const char* words[] = {
        QT_TRANSLATE_NOOP("TPrinc", "mais"),
        QT_TRANSLATE_NOOP("TPrinc", "menos"),
        QT_TRANSLATE_NOOP("TPrinc", "vezes"),
        QT_TRANSLATE_NOOP("TPrinc", "dividido por"),
    };
    // The negative test comes before the index is used, and a code outside 0 to 3 gives an empty
    // word.
    return operation >= 0 && operation < static_cast<std::int32_t>(std::size(words)) ? translated(words[operation])
                                                                                     : QString();
}

// Why a group's total is not a sum.
QString notAdded(const core::TapeTotal& total)
{
    // A sum has no reason, so it falls through to the empty text; callers that may hold one test
    // the kind before asking.
    switch (total.kind) {
    case core::TapeTotal::UnwritableRate:
        return translated(
                   QT_TRANSLATE_NOOP("TPrinc", "resultados a %1 frames/s não são somados (só a 1 frame/s ou mais)"))
            .arg(total.rate);
    case core::TapeTotal::Overflow: return translated(QT_TRANSLATE_NOOP("TPrinc", "a soma passa do limite de 32 bits"));
    case core::TapeTotal::Sum: break;
    }
    return {};
}

QString emptyTape() { return translated(QT_TRANSLATE_NOOP("TPrinc", "nenhum cálculo na fita")); }

// One group's total among several, shown and in words.
QString groupText(const core::TapeTotal& total)
{
    // The time code and frames are used only for a sum. Otherwise the reason takes their place, as
    // in "30 frames/s: a soma passa do limite de 32 bits".
    if (total.kind != core::TapeTotal::Sum)
        return translated(QT_TRANSLATE_NOOP("TPrinc", "%1: %2"))
            .arg(rateText(total.rate, total.dropFrame), notAdded(total));
    return translated(QT_TRANSLATE_NOOP("TPrinc", "%1: %2 (%3 frames)"))
        .arg(rateText(total.rate, total.dropFrame), fromUtf8(total.timeCode))
        .arg(total.frames);
}

QString groupSpoken(const core::TapeTotal& total)
{
    if (total.kind != core::TapeTotal::Sum)
        return translated(QT_TRANSLATE_NOOP("TPrinc", "%1: %2"))
            .arg(rateSpoken(total.rate, total.dropFrame), notAdded(total));
    return translated(QT_TRANSLATE_NOOP("TPrinc", "%1: %2, %3"))
        .arg(rateSpoken(total.rate, total.dropFrame), spokenDuration(total.fields), spokenFrames(total.frames));
}

// The totals of several groups, each made by `group`, after "Totais:".
template <class Group>
QString groupsText(std::span<const core::TapeTotal> totals, Group group)
{
    // `group` is groupText or groupSpoken, so both forms share the order and the separator:
    // "Totais: 30 frames/s: 01:00'00"00 (108000 frames); 25 frames/s: 01:00'00"00 (90000 frames)".
    QStringList groups;
    for (const core::TapeTotal& total : totals)
        groups << group(total);
    return translated(QT_TRANSLATE_NOOP("TPrinc", "Totais: %1")).arg(groups.join(QStringLiteral("; ")));
}

} // namespace

QString tapeRowText(const core::CalculationRecord& row)
{
    const core::TapeRowTexts texts = core::tapeRowTexts(row);
    // The first arg call fills %1 to %4 together, putting the operation in both places of %2. Each
    // later call takes the lowest number left, so their order matters: 108000 goes to %5, 900 to
    // %6, 108900 to %7 and the rate to %8.
    return translated(QT_TRANSLATE_NOOP("TPrinc", "%1 %2 %3 = %4   (%5 %2 %6 = %7 frames; %8)"))
        .arg(fromUtf8(texts.first), fromUtf8(texts.operation), fromUtf8(texts.second), fromUtf8(texts.result))
        .arg(row.firstFrames)
        .arg(row.secondFrames)
        .arg(row.resultFrames)
        .arg(rateText(row.rate, row.dropFrame));
}

QString tapeRowSpoken(const core::CalculationRecord& row)
{
    // The announcement says drop-frame; the rate after it need not.
    const core::TapeRowFields fields = core::tapeRowFields(row);
    // The frame count of the result alone is spoken, not those of the operands. An operation code
    // outside the table leaves a gap between the two durations.
    return translated(QT_TRANSLATE_NOOP("TPrinc", "%1 %2 %3; %4; %5"))
        .arg(spokenDuration(fields.first), operationSpoken(row.operation), spokenDuration(fields.second),
             resultAnnouncement(fields.result, row.resultFrames, row.dropFrame), rateSpoken(row.rate, false));
}

QString tapeTotalText(std::span<const core::TapeTotal> totals)
{
    // The empty case must return before front() is read below. Several groups go under "Totais:",
    // each led by its rate; a single one goes under "Total:", with the rate at the end.
    if (totals.empty())
        return translated(QT_TRANSLATE_NOOP("TPrinc", "Total: %1")).arg(emptyTape());
    if (totals.size() > 1)
        return groupsText(totals, groupText);
    const core::TapeTotal& total = totals.front();
    if (total.kind != core::TapeTotal::Sum)
        return translated(QT_TRANSLATE_NOOP("TPrinc", "Total: %1")).arg(notAdded(total));
    return translated(QT_TRANSLATE_NOOP("TPrinc", "Total: %1   (%2 frames; %3)"))
        .arg(fromUtf8(total.timeCode))
        .arg(total.frames)
        .arg(rateText(total.rate, total.dropFrame));
}

QString tapeTotalSpoken(std::span<const core::TapeTotal> totals)
{
    if (totals.size() > 1)
        return groupsText(totals, groupSpoken);
    // Words are needed only for a single sum; the empty tape and the refused group read the same
    // shown or spoken. The empty test stands first so that front() is not reached without a group,
    // and several groups have already returned, so tapeTotalText does not list them in figures
    // here.
    if (totals.empty() || totals.front().kind != core::TapeTotal::Sum)
        return tapeTotalText(totals);
    const core::TapeTotal& total = totals.front();
    return translated(QT_TRANSLATE_NOOP("TPrinc", "Total: %1, %2; %3"))
        .arg(spokenDuration(total.fields), spokenFrames(total.frames), rateSpoken(total.rate, total.dropFrame));
}

QString tapeNotSaved(const core::TapeTotal& total)
{
    // Meant for a group that is not a sum, since notAdded has no words for one.
    // TapeWindow::saveResults gathers these lines and reports them together after trying the other
    // groups.
    return translated(QT_TRANSLATE_NOOP("TPrinc", "A fita não foi salva: %1.")).arg(notAdded(total));
}

QString emptyTapeNotSaved()
{
    return translated(QT_TRANSLATE_NOOP("TPrinc", "A fita não foi salva: %1.")).arg(emptyTape());
}

QString tapeSaveCaption(const core::TapeTotal& group)
{
    return translated(QT_TRANSLATE_NOOP("TPrinc", "Salvar os resultados a %1"))
        .arg(rateText(group.rate, group.dropFrame));
}

QString tapeSaveName(const core::TapeTotal& group)
{
    // The mode is part of the name because groups differ by rate and mode: at 30 the two are
    // offered "fita-30fps.txt" and "fita-30fps-df.txt", not one name twice.
    return translated(group.dropFrame ? QT_TRANSLATE_NOOP("TPrinc", "fita-%1fps-df.txt")
                                      : QT_TRANSLATE_NOOP("TPrinc", "fita-%1fps.txt"))
        .arg(group.rate);
}

QString tapeRowsCopied(std::size_t count)
{
    // Only 1 takes the singular, which has its number written out; 0 would take the plural.
    return translated(count == 1 ? QT_TRANSLATE_NOOP("TPrinc", "Copiado: 1 linha")
                                 : QT_TRANSLATE_NOOP("TPrinc", "Copiado: %1 linhas"))
        .arg(count);
}

QString resultCopied(const QString& text) { return translated(QT_TRANSLATE_NOOP("TPrinc", "Copiado: %1")).arg(text); }

QString tapeClearQuestion(std::size_t count)
{
    return translated(count == 1 ? QT_TRANSLATE_NOOP("TPrinc", "Limpar a fita? 1 linha")
                                 : QT_TRANSLATE_NOOP("TPrinc", "Limpar a fita? %1 linhas"))
        .arg(count);
}

QString tapeCleared(std::size_t count)
{
    // The count is the one taken before clearing. It may be 0, as an empty tape is cleared without
    // the question, and then reads "0 linhas apagadas".
    return translated(count == 1 ? QT_TRANSLATE_NOOP("TPrinc", "Fita limpa: 1 linha apagada")
                                 : QT_TRANSLATE_NOOP("TPrinc", "Fita limpa: %1 linhas apagadas"))
        .arg(count);
}

QString tapeFileIsFolder() { return translated(QT_TRANSLATE_NOOP("TPrinc", "há uma pasta em seu lugar")); }

// Like its neighbours, a lower-case fragment that tapeFileUnreadable sets in parentheses. It must
// not be empty: TapeKeeper::open takes an empty reason to mean that the file was read.
QString tapeFileNotATape() { return translated(QT_TRANSLATE_NOOP("TPrinc", "não é um arquivo de fita")); }

QString tapeFileFromLaterVersion()
{
    return translated(QT_TRANSLATE_NOOP("TPrinc", "foi escrito por uma versão mais nova do Tempirel"));
}

QString tapeFileBadLine(std::size_t line)
{
    return translated(QT_TRANSLATE_NOOP("TPrinc", "a linha %1 não é uma linha da fita")).arg(line);
}

QString tapeFileUnreadable(const QString& path, const QString& reason, const QString& newPath)
{
    // One arg call fills the three places in a single pass, so a path that itself contains "%2" is
    // kept as it is; chained calls would replace that part with the reason.
    return translated(QT_TRANSLATE_NOOP("TPrinc", "A fita guardada em %1 não pôde ser lida (%2): ela fica como está, e "
                                                  "as linhas novas vão para %3"))
        .arg(path, reason, newPath);
}

QString tapeFileCutLineKept(const QString& path, const QString& aside)
{
    return translated(QT_TRANSLATE_NOOP("TPrinc", "A última linha de %1 estava cortada: ela foi guardada em %2"))
        .arg(path, aside);
}

QString tapeRowsNotKept(const QString& path, const QString& reason)
{
    // TapeKeeper::stopKeeping makes this as it turns keeping off, so a failing file brings the
    // note once and not at each row.
    return translated(QT_TRANSLATE_NOOP("TPrinc", "As linhas da fita não estão sendo guardadas em %1: %2"))
        .arg(path, reason);
}

QString tapeFileNotCleared(const QString& path, const QString& reason)
{
    // TapeWindow::clearTape shows this instead of tapeCleared; by then the rows are gone from the
    // tape in memory, and the sentence speaks of the file alone.
    return translated(QT_TRANSLATE_NOOP("TPrinc", "A fita guardada em %1 não foi apagada: %2")).arg(path, reason);
}

QString tapeSaveFailed(const QString& path, const QString& reason)
{
    return translated(QT_TRANSLATE_NOOP("TPrinc", "Não foi possível salvar a fita em %1: %2")).arg(path, reason);
}

} // namespace tempirel::window
