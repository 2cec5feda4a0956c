#pragma once

#include <QString>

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

// The total under the rows, shown and in words; when it is not a sum, why.
QString tapeTotalText(const core::TapeTotal& total);
QString tapeTotalSpoken(const core::TapeTotal& total);

// Why a tape with this total is not saved.
QString tapeNotSaved(const core::TapeTotal& total);

// A save that failed: where, and the system's reason.
QString tapeSaveFailed(const QString& path, const QString& reason);

} // namespace tempirel::window
