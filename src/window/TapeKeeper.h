#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "CalcCommand.h"

namespace tempirel::window {

// Keeps the tape in a file of the state folder, so that it outlives the
// window: each row appended and on the disk as it is added, the file read
// at the next start, emptied by "Limpar". A file that cannot be read is
// never written to: the rows go to a new file beside it. Several windows
// share the file, each row appended whole; a lock file beside it keeps a
// reading or an emptying from meeting a row half written.
class TapeKeeper {
public:
    explicit TapeKeeper(QString folder);

    // The rows kept, and what the tape's status line says of the file
    // (empty when all is well).
    struct Opening {
        std::vector<core::CalculationRecord> rows;
        QString note;
    };
    // Reads the kept file once; a file cut inside its last line keeps its
    // whole rows, the cut line kept aside in a file of its own.
    Opening open();

    // Adds a row to the file; gives what to say when the rows stop being
    // kept, once.
    QString keep(const core::CalculationRecord& row);

    // Empties the file; gives what to say when it could not.
    QString clear();

    // Where the rows go.
    const QString& path() const { return path_; }

private:
    struct Continued {
        QString path;
        std::vector<core::CalculationRecord> rows;
    };
    // The newest file that an earlier start put the rows in, beside a kept
    // file it could not read, when that file reads whole.
    std::optional<Continued> continuedFile() const;
    // A file beside the kept one, named with the time and `kind`.
    QString besideFile(const QString& kind) const;
    QString stopKeeping(const QString& reason);

    QString folder_;
    QString path_;
    bool keeping_ = true;
};

} // namespace tempirel::window
