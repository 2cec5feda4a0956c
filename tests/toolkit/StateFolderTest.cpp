// The state folder on Linux: $XDG_STATE_HOME/NAME when it is an absolute
// path, else ~/.local/state/NAME; on Windows the local application data
// folder, whatever XDG_STATE_HOME says.

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QtTest>

#include "StateFolder.h"

using tempirel::toolkit::stateFolder;

class StateFolderTest : public QObject {
    Q_OBJECT

private slots:
    // The application name is the last part of each expected path, so it is set before any row
    // runs.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("tempirel")); }
    // Runs after each data row, so that a row which sets nothing does not see the value left by
    // the row before it.
    void cleanup() { qunsetenv("XDG_STATE_HOME"); }
    void folder_data();
    void folder();
};

void StateFolderTest::folder_data()
{
    QTest::addColumn<QByteArray>("stateHome"); // "-" for unset
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    QTest::newRow("set") << QByteArray("/srv/state") << "/srv/state/tempirel";
    // The slash must not be doubled: both this row and the one above end in the same path.
    QTest::newRow("with a slash at its end") << QByteArray("/srv/state/") << "/srv/state/tempirel";
    QTest::newRow("unset") << QByteArray("-") << home + "/.local/state/tempirel";
    QTest::newRow("empty") << QByteArray("") << home + "/.local/state/tempirel";
    QTest::newRow("relative, which is no base folder") << QByteArray("state") << home + "/.local/state/tempirel";
}

void StateFolderTest::folder()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, expected);
    // An empty value is a case of its own, so "-" stands for a variable that is not set at all.
    if (stateHome != "-")
        qputenv("XDG_STATE_HOME", stateHome);
#ifdef Q_OS_WIN
    // Replaces the row's path, so on Windows each row expects the same folder.
    expected = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#endif
    QCOMPARE(stateFolder(), expected);
}

QTEST_GUILESS_MAIN(StateFolderTest)
#include "StateFolderTest.moc"
