#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tempirel::toolkit {

// The file operations of what the program keeps for its next start, each
// made so that a crash or a power cut at any moment loses nothing written
// before it.

// A file's bytes; `missing` when there is no file there, `folder` when a
// folder is, `error` (the system's reason) when a file is there that cannot
// be read.
struct FileBytes {
    QByteArray bytes;
    bool missing = false;
    bool folder = false;
    std::optional<QString> error;
};
FileBytes readFileBytes(const QString& path);

// Adds `bytes` at the end of the file, made if need be, in one write, and
// waits until they are on the disk. Gives the reason when it could not.
std::optional<QString> appendToFile(const QString& path, const QByteArray& bytes);

// Replaces the file whole, or leaves it as it was (a new file renamed over
// it, on the disk before the rename). Gives the reason when it could not.
std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes);

} // namespace tempirel::toolkit
