#pragma once

#include <QString>
#include <cstddef>
#include <span>

namespace tempirel::core {
struct CalculationRecord;
struct TapeTotal;
} // namespace tempirel::core

namespace tempirel::window {

// The tape's texts, in Portuguese (the source of the translations, context
// "TPrinc", with the window's).

// A row as the tape shows it: "01:00'00"00 + 00:00'30"00 = 01:00'30"00
// (108000 + 900 = 108900 frames; 30 frames/s)".
QString tapeRowText(const core::CalculationRecord& row);

// A row in words, for a screen reader: the two time codes and the operation,
// then the result as the announcement says it (drop-frame included), then
// the rate.
QString tapeRowSpoken(const core::CalculationRecord& row);

// The totals under the rows, one for each rate and mode, shown and in
// words; for a group that is not a sum, why.
QString tapeTotalText(std::span<const core::TapeTotal> totals);
QString tapeTotalSpoken(std::span<const core::TapeTotal> totals);

// Why a group with this total is not saved; why an empty tape is not.
QString tapeNotSaved(const core::TapeTotal& total);
QString emptyTapeNotSaved();

// The save dialog's caption and file name for one group of several.
QString tapeSaveCaption(const core::TapeTotal& group);
QString tapeSaveName(const core::TapeTotal& group);

// What Copiar, Ctrl+Shift+C and Limpar did.
QString tapeRowsCopied(std::size_t count);
QString resultCopied(const QString& text);
QString tapeClearQuestion(std::size_t count);
QString tapeCleared(std::size_t count);

// What the kept file's status is, when it is not all well.
QString tapeFileIsFolder();
QString tapeFileNotATape();
QString tapeFileFromLaterVersion();
QString tapeFileBadLine(std::size_t line);
QString tapeFileUnreadable(const QString& path, const QString& reason, const QString& newPath);
QString tapeFileCutLineKept(const QString& path, const QString& aside);
QString tapeRowsNotKept(const QString& path, const QString& reason);
QString tapeFileNotCleared(const QString& path, const QString& reason);

// A save that failed: where, and the system's reason.
QString tapeSaveFailed(const QString& path, const QString& reason);

} // namespace tempirel::window
