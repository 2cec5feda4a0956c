#include "TapeTexts.h"

#include <QCoreApplication>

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
    static constexpr const char* words[] = {
        QT_TRANSLATE_NOOP("TPrinc", "mais"),
        QT_TRANSLATE_NOOP("TPrinc", "menos"),
        QT_TRANSLATE_NOOP("TPrinc", "vezes"),
        QT_TRANSLATE_NOOP("TPrinc", "dividido por"),
    };
    return operation >= 0 && operation < static_cast<std::int32_t>(std::size(words)) ? translated(words[operation])
                                                                                     : QString();
}

// Why the total is not a sum.
QString notAdded(const core::TapeTotal& total)
{
    switch (total.kind) {
    case core::TapeTotal::Empty: return translated(QT_TRANSLATE_NOOP("TPrinc", "nenhum cálculo na fita"));
    case core::TapeTotal::MixedRates:
        return translated(QT_TRANSLATE_NOOP("TPrinc", "resultados de frames/s ou modos diferentes não são somados"));
    case core::TapeTotal::UnwritableRate:
        return translated(
                   QT_TRANSLATE_NOOP("TPrinc", "resultados a %1 frames/s não são somados (só a 1 frame/s ou mais)"))
            .arg(total.rate);
    case core::TapeTotal::Overflow: return translated(QT_TRANSLATE_NOOP("TPrinc", "a soma passa do limite de 32 bits"));
    case core::TapeTotal::Sum: break;
    }
    return {};
}

} // namespace

QString tapeRowText(const core::CalculationRecord& row)
{
    const core::TapeRowTexts texts = core::tapeRowTexts(row);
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
    return translated(QT_TRANSLATE_NOOP("TPrinc", "%1 %2 %3; %4; %5"))
        .arg(spokenDuration(fields.first), operationSpoken(row.operation), spokenDuration(fields.second),
             resultAnnouncement(fields.result, row.resultFrames, row.dropFrame), rateSpoken(row.rate, false));
}

QString tapeTotalText(const core::TapeTotal& total)
{
    if (total.kind != core::TapeTotal::Sum)
        return translated(QT_TRANSLATE_NOOP("TPrinc", "Total: %1")).arg(notAdded(total));
    return translated(QT_TRANSLATE_NOOP("TPrinc", "Total: %1   (%2 frames; %3)"))
        .arg(fromUtf8(total.timeCode))
        .arg(total.frames)
        .arg(rateText(total.rate, total.dropFrame));
}

QString tapeTotalSpoken(const core::TapeTotal& total)
{
    if (total.kind != core::TapeTotal::Sum)
        return tapeTotalText(total);
    return translated(QT_TRANSLATE_NOOP("TPrinc", "Total: %1, %2; %3"))
        .arg(spokenDuration(total.fields), spokenFrames(total.frames), rateSpoken(total.rate, total.dropFrame));
}

QString tapeNotSaved(const core::TapeTotal& total)
{
    return translated(QT_TRANSLATE_NOOP("TPrinc", "A fita não foi salva: %1.")).arg(notAdded(total));
}

QString tapeSaveFailed(const QString& path, const QString& reason)
{
    return translated(QT_TRANSLATE_NOOP("TPrinc", "Não foi possível salvar a fita em %1: %2")).arg(path, reason);
}

} // namespace tempirel::window
