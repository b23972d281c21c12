/*
 * Checks where the data folder is placed, which paths and debug lines come with it, and which
 * permissions the created folders get. GetDataFolder() is tested with the standard location,
 * DataFolderFromLocation() with locations the tests choose. Debug output is collected by a message
 * handler that DebugCapture installs for its lifetime. The first test needs a standard location in
 * which the folder does not exist yet.
 */
#include "storage/datafolder.h"
#include "support/testinit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// A Qt message handler is a plain function with no context argument, so the handler and
// DebugCapture share this list.
QStringList capturedDebugLines;

// Messages of other types are dropped and not passed on to the previous handler while a capture is
// active.
void captureDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        capturedDebugLines << message;
}

// Captures the debug lines written while it lives.
class DebugCapture
{
public:
    DebugCapture()
        : m_previous(qInstallMessageHandler(captureDebug))
    {
        // Each capture starts empty, so lines from an earlier one cannot leak into its result.
        capturedDebugLines.clear();
    }
    // Puts back the handler that was active before, so nested captures have to end in reverse
    // order.
    ~DebugCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return capturedDebugLines; }

private:
    QtMessageHandler m_previous;
};
} // namespace

class tst_DataFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void folderIsNestedInTheApplicationDataLocationAndCreatedOnce();
    void emptyLocationFallsBackToTheHomeFolder();
    void missingParentFoldersAreCreatedInOneCall();
    void pathsUseNativeSeparatorsWithoutTrailingOne();
    void createdFoldersAreOwnerOnlyWhateverTheUmask_data();
    void createdFoldersAreOwnerOnlyWhateverTheUmask();
};

void tst_DataFolder::folderIsNestedInTheApplicationDataLocationAndCreatedOnce()
{
    const QString location = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation).value(0);
    QVERIFY(location.endsWith(QStringLiteral("Velmarc/Harfix")));
    const QString expected = QDir::toNativeSeparators(location + QStringLiteral("/Marlocq/Harfix"));
    QVERIFY(!QFileInfo::exists(expected));

    // The two calls start from different values, so the later comparisons fail if the function
    // leaves its output arguments unwritten.
    QString settings = QStringLiteral("untouched");
    QString users = QStringLiteral("untouched");
    QStringList first;
    QString folder;
    {
        DebugCapture capture;
        folder = GetDataFolder(settings, users);
        // Copied out here because the next capture clears the shared list.
        first = capture.lines();
    }
    QCOMPARE(folder, expected);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(first,
        QStringList(
            { QStringLiteral("directory=") + location, QStringLiteral("created a new directory in ") + location }));

    QString settingsAgain, usersAgain;
    DebugCapture capture;
    QCOMPARE(GetDataFolder(settingsAgain, usersAgain), folder);
    // Without the line about a created folder, the second call is known to have found the existing
    // one.
    QCOMPARE(capture.lines(), QStringList({ QStringLiteral("directory=") + location }));
    QCOMPARE(settingsAgain, settings);
    QCOMPARE(usersAgain, users);
}

void tst_DataFolder::emptyLocationFallsBackToTheHomeFolder()
{
    QString settings, users;
    // An application named App and the home /home/u give /home/u/.App, with the usual two folders
    // below it.
    const QString home = QDir::homePath() + QStringLiteral("/.") + QCoreApplication::applicationName();
    DebugCapture capture;
    const QString folder = DataFolderFromLocation(QString(), settings, users);
    QCOMPARE(folder, QDir::toNativeSeparators(home + QStringLiteral("/Marlocq/Harfix")));
    QVERIFY(QFileInfo(folder).isDir());
    // The first line shows the location as it was passed, empty, while the second names the
    // fallback.
    QCOMPARE(capture.lines(),
        QStringList({ QStringLiteral("directory="), QStringLiteral("created a new directory in ") + home }));
}

void tst_DataFolder::missingParentFoldersAreCreatedInOneCall()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // None of a, b and c exists, so together with the two folders below them five levels have to
    // be made.
    const QString location = scratch.path() + QStringLiteral("/a/b/c");
    QString settings, users;
    const QString folder = DataFolderFromLocation(location, settings, users);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(folder, QDir::toNativeSeparators(location + QStringLiteral("/Marlocq/Harfix")));
}

void tst_DataFolder::pathsUseNativeSeparatorsWithoutTrailingOne()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QString settings, users;
    // A location written with forward slashes comes back in the platform's own form.
    const QString folder = DataFolderFromLocation(scratch.path() + QStringLiteral("/x"), settings, users);
    // Converting a path that is already native must change nothing.
    QCOMPARE(folder, QDir::toNativeSeparators(folder));
    QVERIFY(!folder.endsWith(QDir::separator()));
    QCOMPARE(settings, folder + QDir::separator() + QStringLiteral("Setting.dB"));
    QCOMPARE(users, folder + QDir::separator() + QStringLiteral("Users.dB"));
}

void tst_DataFolder::createdFoldersAreOwnerOnlyWhateverTheUmask_data()
{
    QTest::addColumn<int>("mask");
    // The masks are octal, and their bits are removed from the mode a new folder asks for. With
    // 0277 a request for 0700 yields 0500, and an ordinary owner could then create nothing inside
    // it, so the mode must be set apart from the mkdir call.
    QTest::newRow("000") << 0000;
    QTest::newRow("022") << 0022;
    QTest::newRow("277, not even writable for the owner") << 0277;
}

namespace {
// Keeps the permission bits and drops the file type. A failed stat() gives -1, which equals no
// real mode.
int modeOf(const QString &path)
{
    struct stat info;
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}
} // namespace

// The data folder holds the password hashes: every folder made on the way is 0700, one that was there stays.
void tst_DataFolder::createdFoldersAreOwnerOnlyWhateverTheUmask()
{
    QFETCH(int, mask);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString existing = scratch.path() + QStringLiteral("/share");
    QVERIFY(QDir().mkdir(existing));
    // Set explicitly, as the mode from mkdir() depends on the umask the test was started with.
    QVERIFY(chmod(QFile::encodeName(existing).constData(), 0755) == 0);

    const mode_t previous = umask(mode_t(mask));
    QString settings, users;
    const QString folder = DataFolderFromLocation(existing + QStringLiteral("/Velmarc/Harfix"), settings, users);
    // The umask applies to the whole process, so it is restored before any check can return early.
    umask(previous);

    QCOMPARE(modeOf(existing), 0755);
    QString created = existing;
    // Walks down from the existing folder one level at a time: the first two names come from the
    // location, the last two are added by the function.
    for (const char *name : { "Velmarc", "Harfix", "Marlocq", "Harfix" }) {
        created += QLatin1Char('/') + QLatin1String(name);
        QCOMPARE(modeOf(created), 0700);
    }
    // Ending at the returned folder proves that the walk left out no level.
    QCOMPARE(created, folder);
}

// Needs only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_DataFolder)
#include "tst_datafolder.moc"
