#include "KeptFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "DiskSync.h"

namespace tempirel::toolkit {

FileBytes readFileBytes(const QString& path)
{
    FileBytes read;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        read.missing = true;
        return read;
    }
    if (info.isDir()) {
        read.folder = true;
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString();
        return read;
    }
    read.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        read.error = file.errorString();
    return read;
}

std::optional<QString> appendToFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Unbuffered: the bytes go to the system in one write, which other
    // processes appending to the same file do not split.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    if (!syncToDisk(file))
        return qt_error_string();
    return std::nullopt;
}

std::optional<QString> replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace tempirel::toolkit
