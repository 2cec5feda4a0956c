#include "TapeKeeper.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <optional>
#include <string_view>
#include <utility>

#include "KeptFile.h"
#include "TapeFile.h"
#include "TapeTexts.h"

namespace tempirel::window {

namespace {

QByteArray bytesOf(std::string_view text) { return {text.data(), static_cast<qsizetype>(text.size())}; }

// Held while the file is read, mended, appended to or emptied, so that two
// windows never meet inside one of these. Where the folder cannot be written
// there is no lock, and nothing to write either: the work goes on without.
class FolderLock {
public:
    explicit FolderLock(const QString& folder) : lock_(QDir(folder).filePath(QStringLiteral("tape.lock")))
    {
        lock_.tryLock(2000);
    }

private:
    QLockFile lock_;
};

} // namespace

TapeKeeper::TapeKeeper(QString folder)
    : folder_(std::move(folder)), path_(QDir(folder_).filePath(QStringLiteral("tape.txt")))
{}

QString TapeKeeper::besideFile(const QString& kind) const
{
    const QString stem = QStringLiteral("tape-%1-%2")
                             .arg(kind, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QString path = QDir(folder_).filePath(stem + QStringLiteral(".txt"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder_).filePath(QStringLiteral("%1-%2.txt").arg(stem).arg(n));
    return path;
}

QString TapeKeeper::stopKeeping(const QString& reason)
{
    keeping_ = false;
    return tapeRowsNotKept(path_, reason);
}

TapeKeeper::Opening TapeKeeper::open()
{
    Opening opening;
    QDir().mkpath(folder_); // a folder that cannot be made is said at the first row
    const FolderLock lock(folder_);
    const toolkit::FileBytes file = toolkit::readFileBytes(path_);
    if (file.missing)
        return opening;
    QString unreadable;
    if (file.folder) {
        unreadable = tapeFileIsFolder();
    } else if (file.error) {
        unreadable = *file.error;
    } else {
        core::TapeFileContents contents =
            core::readTapeFile({file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())});
        switch (contents.status) {
        case core::TapeFileContents::NotATape: unreadable = tapeFileNotATape(); break;
        case core::TapeFileContents::FutureVersion: unreadable = tapeFileFromLaterVersion(); break;
        case core::TapeFileContents::BadRow: unreadable = tapeFileBadLine(contents.badLine); break;
        case core::TapeFileContents::Read: break;
        }
        if (unreadable.isEmpty()) {
            opening.rows = std::move(contents.rows);
            if (contents.cutLine.empty())
                return opening;
            // The cut line aside first, then the file without it, so that
            // new rows start on a line of their own; at no moment is a row
            // in neither.
            const QString aside = besideFile(QStringLiteral("cut"));
            if (const auto reason = toolkit::replaceFile(aside, bytesOf(contents.cutLine))) {
                opening.note = stopKeeping(*reason);
                return opening;
            }
            const QByteArray whole = contents.wholeLength > 0
                                         ? file.bytes.left(static_cast<qsizetype>(contents.wholeLength))
                                         : bytesOf(core::tapeFileHeader());
            if (const auto reason = toolkit::replaceFile(path_, whole)) {
                opening.note = stopKeeping(*reason);
                return opening;
            }
            opening.note = tapeFileCutLineKept(path_, aside);
            return opening;
        }
    }
    // Left as it is, for a person or a later version to read. The rows go on
    // in the file an earlier start opened beside it, so that they are not
    // scattered over one file a start.
    const QString unread = path_;
    if (auto continued = continuedFile()) {
        path_ = continued->path;
        opening.rows = std::move(continued->rows);
    } else {
        path_ = besideFile(QStringLiteral("new"));
    }
    opening.note = tapeFileUnreadable(unread, unreadable, path_);
    return opening;
}

std::optional<TapeKeeper::Continued> TapeKeeper::continuedFile() const
{
    const QFileInfoList files =
        QDir(folder_).entryInfoList({QStringLiteral("tape-new-*.txt")}, QDir::Files, QDir::Time);
    if (files.isEmpty())
        return std::nullopt;
    // The newest only: an older one was given up for a reason of its own.
    const QString path = files.first().filePath();
    const toolkit::FileBytes file = toolkit::readFileBytes(path);
    if (file.missing || file.folder || file.error)
        return std::nullopt;
    core::TapeFileContents contents =
        core::readTapeFile({file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())});
    if (contents.status != core::TapeFileContents::Read || !contents.cutLine.empty())
        return std::nullopt;
    return Continued{path, std::move(contents.rows)};
}

QString TapeKeeper::keep(const core::CalculationRecord& row)
{
    if (!keeping_)
        return {};
    const FolderLock lock(folder_);
    QByteArray bytes;
    if (QFileInfo(path_).size() == 0) { // a new file, or one emptied by hand
        QDir().mkpath(folder_);
        bytes = bytesOf(core::tapeFileHeader());
    }
    bytes += bytesOf(core::tapeFileLine(row));
    if (const auto reason = toolkit::appendToFile(path_, bytes))
        return stopKeeping(*reason);
    return {};
}

QString TapeKeeper::clear()
{
    const FolderLock lock(folder_);
    if (!QFileInfo::exists(path_))
        return {};
    if (const auto reason = toolkit::replaceFile(path_, bytesOf(core::tapeFileHeader())))
        return tapeFileNotCleared(path_, *reason);
    return {};
}

} // namespace tempirel::window
