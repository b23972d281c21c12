#include "app/login.h"
#include "app/translate.h"
#include "harfixconfig.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "support/databases.h"
#include "support/eventcounter.h"
#include "support/filefaults.h"
#include "support/modalresponder.h"
#include "support/testinit.h"
#include "support/widgetprobes.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {
const QString SettingsFailure
    = QStringLiteral("Setting file does not exist in program folder and extraction failed, please reinstall");
const QString UsersFailure
    = QStringLiteral("Users file does not exist in program folder and extraction failed, please reinstall");
const QString FullCause = QStringLiteral("The disk that holds the data folder %1 is full (no space left on device). "
                                         "Please make room on it and start the program again.");
const QString ReadOnlyCause = QStringLiteral("The data folder %1 is on a read-only disk (read-only file system). "
                                             "Please make it writable and start the program again.");
const QString PermissionCause
    = QStringLiteral("You may not write in the data folder %1 or in the folder that should hold it (permission "
                     "denied). Please allow it and start the program again.");
// One page of the small file system: the settings file fits in it, the users file does not.
constexpr qint64 FileSystemPage = 4096;
constexpr int KillWaitMs = 60000;

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

// The first start under the faults of a real machine: a full, read-only or forbidden data folder, a full temporary
// folder, a process killed half-way, and files that an earlier version or a crash left with nothing in them.
// Either both databases are made whole, or the start-up message names the cause and nothing half-made stays in the
// data folder or the temporary folder; the next start after the fault has gone makes them whole.
class tst_FirstStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void faultAtTheFirstStartIsNamedAndLeavesNothingHalfMade_data();
    void faultAtTheFirstStartIsNamedAndLeavesNothingHalfMade();
    void causeIsNamedInTheInterfaceLanguage_data();
    void causeIsNamedInTheInterfaceLanguage();
    void fullTemporaryFolderDoesNotStopTheFirstStart();
    void killedFirstStartLeavesNothingHalfMade_data();
    void killedFirstStartLeavesNothingHalfMade();
    void fileWithNothingInItIsMadeAnew_data();
    void fileWithNothingInItIsMadeAnew();
    void usersFileWithTablesIsLeftAlone_data();
    void usersFileWithTablesIsLeftAlone();

private:
    // Starts the login window as the program does; true when it got through to its window.
    bool start();
    // The start-up failure: the one plain box with its text, the "Error" property, and a close that leaves no window.
    void failedWith(const QString &text, const QString &error);
    // Both files in the data folder and nothing else, each sound, with its tables, version row and default account.
    void bothFilesAreWhole();

    std::unique_ptr<ModalResponder> responder;
    std::unique_ptr<Login> login;
    QString temporaryFolder;
};

void tst_FirstStart::initTestCase()
{
    initHarfixTest();
    translate::LoadTranslations(QStringLiteral(":/tr/lang/"));
    // A temporary folder of this test's own, so that what the program leaves there is seen.
    temporaryFolder = QDir::home().filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temporaryFolder));
    qputenv("TMPDIR", QFile::encodeName(temporaryFolder));
}

void tst_FirstStart::init()
{
    QVERIFY(!QFileInfo::exists(dataFolder()));
    qApp->setProperty("Error", QVariant());
    responder = std::make_unique<ModalResponder>();
}

void tst_FirstStart::cleanup()
{
    login.reset();
    translate::setLanguage(QStringLiteral("AR_en_US"));
    QCOMPARE(responder->pending(), 0);
    responder.reset();
    QVERIFY(!DbConnectionAdded);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QVERIFY(QDir(QDir(dataHome).filePath(QStringLiteral("Velmarc"))).removeRecursively());
    QVERIFY(QDir(temporaryFolder).removeRecursively() && QDir().mkpath(temporaryFolder));
}

bool tst_FirstStart::start()
{
    login = std::make_unique<Login>(0, nullptr);
    return qApp->property("Error").toString().isEmpty();
}

void tst_FirstStart::failedWith(const QString &text, const QString &error)
{
    const QList<ModalResponder::Box> boxes = responder->take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::NoIcon);
    QCOMPARE(boxes.first().title, QString());
    QCOMPARE(boxes.first().text, text);
    QCOMPARE(qApp->property("Error").toString(), error);
    // The close is queued; once run it leaves no window, which ends the program's event loop.
    EventCounter closes(QEvent::Close);
    login->installEventFilter(&closes);
    QTRY_COMPARE(closes.count, 1);
    QVERIFY(!login->isVisible());
}

void tst_FirstStart::bothFilesAreWhole()
{
    QCOMPARE(entries(dataFolder()), QStringList({ "Setting.dB", "Users.dB" }));
    for (const QString &path : { localSettings(), localUsers() }) {
        QCOMPARE(readRows(path, QStringLiteral("PRAGMA integrity_check")), QStringList("ok"));
        QCOMPARE(readRows(path, QStringLiteral("select value, parameter from info")), QStringList("1|version"));
        // Password hashes are for the owner's eyes only.
        const QFile::Permissions permissions = QFile::permissions(path);
        QVERIFY(permissions & QFile::ReadOwner && permissions & QFile::WriteOwner);
        QVERIFY(!(permissions
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                | QFile::ExeOther)));
    }
    QCOMPARE(tables(localSettings()), QStringLiteral("INFOBase,info,setting"));
    QCOMPARE(tables(localUsers()), QStringLiteral("INFOBase,activitylog,info,setting,user"));
    QCOMPARE(readRows(localUsers(), QStringLiteral("select username, password from user")),
        QStringList(QStringLiteral("user1|") + dB_Stuff::HashText(QStringLiteral(HARFIX_DEFAULT_PASSWORD))));
    QCOMPARE(entries(temporaryFolder), QStringList());
}

void tst_FirstStart::faultAtTheFirstStartIsNamedAndLeavesNothingHalfMade_data()
{
    QTest::addColumn<int>("mechanism");
    QTest::addColumn<bool>("roomForSettings");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("left");
    const QString folder = QDir::toNativeSeparators(dataFolder());
    QTest::newRow("full data folder") << int(FileFault::FullFileSystem) << false
                                      << SettingsFailure + QLatin1Char('\n') + FullCause.arg(folder)
                                      << "Setting file does not exist" << QStringList("filler");
    QTest::newRow("room for the settings file only")
        << int(FileFault::FullFileSystem) << true << UsersFailure + QLatin1Char('\n') + FullCause.arg(folder)
        << "Users file does not exist" << QStringList({ "Setting.dB", "filler" });
    QTest::newRow("read-only data folder") << int(FileFault::ReadOnlyFileSystem) << false
                                           << SettingsFailure + QLatin1Char('\n') + ReadOnlyCause.arg(folder)
                                           << "Setting file does not exist" << QStringList();
    // The folder that should hold the data folder may not be written: the data folder cannot be made.
    QTest::newRow("folder above may not be written")
        << int(FileFault::ReadOnlyFolder) << false << SettingsFailure + QLatin1Char('\n') + PermissionCause.arg(folder)
        << "Setting file does not exist" << QStringList();
}

void tst_FirstStart::faultAtTheFirstStartIsNamedAndLeavesNothingHalfMade()
{
    QFETCH(int, mechanism);
    QFETCH(bool, roomForSettings);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QFETCH(QStringList, left);
    FileFault fault;
    // The folder mechanisms act on the folder of the file named: the data folder, or for the forbidden folder
    // the one in which the program's folders should be made.
    const bool above = mechanism == FileFault::ReadOnlyFolder;
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!above)
        QVERIFY(QDir().mkpath(dataFolder()));
    const QString unavailable = fault.apply(
        FileFault::Mechanism(mechanism), above ? QDir(dataHome).filePath(QStringLiteral("Velmarc")) : localSettings());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot reproduce the fault here: ") + unavailable));
    if (roomForSettings) {
        const QString filler = QDir(dataFolder()).filePath(QStringLiteral("filler"));
        QVERIFY(QFile::resize(filler, QFileInfo(filler).size() - FileSystemPage));
    }

    QVERIFY(!start());
    failedWith(text, error);
    QCOMPARE(entries(dataFolder()), left);
    QCOMPARE(entries(temporaryFolder), QStringList());
    if (roomForSettings)
        QCOMPARE(readRows(localSettings(), QStringLiteral("PRAGMA integrity_check")), QStringList("ok"));

    // Once the fault has gone, the next start makes what is missing, whole.
    login.reset();
    fault.remove();
    qApp->setProperty("Error", QVariant());
    QVERIFY(start());
    QCOMPARE(responder->take().size(), 0);
    bothFilesAreWhole();
    QCOMPARE(
        login->findChild<QComboBox *>(QStringLiteral("logincurrentusers"))->currentText(), QStringLiteral("user1"));
}

void tst_FirstStart::causeIsNamedInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    const QString folder = QDir::toNativeSeparators(dataFolder());
    QTest::newRow("english") << "AR_en_US" << SettingsFailure + QLatin1Char('\n') + FullCause.arg(folder);
    const QString arabic
        = QStringLiteral("ملف الاعدادات غير موجود بمجلد الملف و تعذر استخراجه، من فضلك اعد التنصيب\n"
                         "القرص الذي يحوي مجلد البيانات %1 ممتلئ (no space left on device). من فضلك أفرغ مساحة عليه "
                         "وأعد تشغيل البرنامج.")
              .arg(folder);
    QTest::newRow("arabic") << "AR_ar_AR" << arabic;
    QTest::newRow("arabic, macintosh") << "AR_ar_EG" << arabic;
}

void tst_FirstStart::causeIsNamedInTheInterfaceLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QVERIFY(QDir().mkpath(dataFolder()));
    FileFault fault;
    const QString unavailable = fault.apply(FileFault::FullFileSystem, localSettings());
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot reproduce the fault here: ") + unavailable));
    translate::setLanguage(code);
    QVERIFY(!start());
    failedWith(text, QStringLiteral("Setting file does not exist"));
}

void tst_FirstStart::fullTemporaryFolderDoesNotStopTheFirstStart()
{
    FileFault fault;
    const QString unavailable = fault.apply(FileFault::FullFileSystem, QDir(temporaryFolder).filePath("x"));
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("cannot reproduce the fault here: ") + unavailable));
    QVERIFY(start());
    QCOMPARE(responder->take().size(), 0);
    QCOMPARE(entries(temporaryFolder), QStringList("filler"));
    fault.remove();
    bothFilesAreWhole();
}

// The real program, killed (SIGKILL, as kill -9 does) when it enters a system call of the first start: strace
// stops it there, so every moment is met exactly.
void tst_FirstStart::killedFirstStartLeavesNothingHalfMade_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QStringList>("left");
    // Each file is synced twice (once checked, once by the save itself) and then linked into the folder.
    QTest::newRow("settings file written, not yet on the disk") << "fdatasync:when=1"
                                                                << "" << QStringList();
    QTest::newRow("settings file on the disk, not yet in place") << "linkat:when=1"
                                                                 << "" << QStringList();
    QTest::newRow("users file written, not yet on the disk") << "fdatasync:when=3"
                                                             << "" << QStringList("Setting.dB");
    QTest::newRow("users file on the disk, not yet in place") << "linkat:when=2"
                                                              << "" << QStringList("Setting.dB");
    QTest::newRow("empty settings file made anew, not yet in place") << "linkat:when=1"
                                                                     << "Setting.dB" << QStringList();
}

void tst_FirstStart::killedFirstStartLeavesNothingHalfMade()
{
    QFETCH(QString, call);
    QFETCH(QString, empty);
    QFETCH(QStringList, left);
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("strace is not installed");
    if (!empty.isEmpty()) {
        QVERIFY(QDir().mkpath(dataFolder()));
        QVERIFY(writeFile(QDir(dataFolder()).filePath(empty), QByteArray()));
    }

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Killed, it can report no leaks.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
        environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    const QString syscall = call.section(QLatin1Char(':'), 0, 0);
    program.start(strace,
        { QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("-e"),
            QStringLiteral("trace=fdatasync,linkat"), QStringLiteral("-e"),
            QStringLiteral("inject=%1:signal=KILL:%2").arg(syscall, call.section(QLatin1Char(':'), 1)),
            QStringLiteral(HARFIX_PROGRAM) });
    QVERIFY(program.waitForStarted());
    if (!program.waitForFinished(KillWaitMs)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program was not stopped at that moment of its first start");
    }
    const QByteArray said = program.readAll();
    if (program.exitStatus() == QProcess::NormalExit && said.toLower().contains("ptrace"))
        QSKIP(qPrintable(QStringLiteral("strace cannot follow a program here: ") + QString::fromLocal8Bit(said)));
    QVERIFY2(program.exitStatus() == QProcess::CrashExit, said.constData());

    QCOMPARE(entries(dataFolder()), left);
    QCOMPARE(entries(temporaryFolder), QStringList());
    for (const QString &name : qAsConst(left))
        QCOMPARE(
            readRows(QDir(dataFolder()).filePath(name), QStringLiteral("PRAGMA integrity_check")), QStringList("ok"));

    QVERIFY(start());
    QCOMPARE(responder->take().size(), 0);
    bothFilesAreWhole();
}

void tst_FirstStart::fileWithNothingInItIsMadeAnew_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("templateOnly");
    QTest::newRow("empty settings file") << QStringList("Setting.dB") << false;
    QTest::newRow("empty users file") << QStringList("Users.dB") << false;
    QTest::newRow("both files empty") << QStringList({ "Setting.dB", "Users.dB" }) << false;
    // The bare template, as an earlier version put it in place when building its tables failed.
    QTest::newRow("settings file with the template's table only") << QStringList("Setting.dB") << true;
    QTest::newRow("users file with the template's table only") << QStringList("Users.dB") << true;
}

void tst_FirstStart::fileWithNothingInItIsMadeAnew()
{
    QFETCH(QStringList, files);
    QFETCH(bool, templateOnly);
    QVERIFY(QDir().mkpath(dataFolder()));
    const QByteArray bytes = templateOnly ? fileBytes(QStringLiteral(":/dB/empty database/std.dB")) : QByteArray();
    for (const QString &name : qAsConst(files))
        QVERIFY(writeFile(QDir(dataFolder()).filePath(name), bytes));
    QVERIFY(start());
    QCOMPARE(responder->take().size(), 0);
    bothFilesAreWhole();
}

// A users file with tables holds its owner's choices, even without the default account: it stays as it is.
void tst_FirstStart::usersFileWithTablesIsLeftAlone_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("users");
    QTest::newRow("default account deleted")
        << QStringLiteral("delete from user where username = 'user1'; insert into user values ('huda', 'x')")
        << QStringList("huda");
    QTest::newRow("no rows at all") << QStringLiteral("delete from user; delete from info") << QStringList();
}

void tst_FirstStart::usersFileWithTablesIsLeftAlone()
{
    QFETCH(QString, change);
    QFETCH(QStringList, users);
    QVERIFY(QDir().mkpath(dataFolder()));
    QVERIFY(createUsersDatabase(localUsers()));
    for (const QString &statement : change.split(QStringLiteral("; ")))
        QCOMPARE(readRows(localUsers(), statement), QStringList());
    const QByteArray bytes = fileBytes(localUsers());
    QVERIFY(start());
    QCOMPARE(responder->take().size(), 0);
    QCOMPARE(fileBytes(localUsers()), bytes);
    QCOMPARE(items(login->findChild<QComboBox *>(QStringLiteral("logincurrentusers"))), users);
}

QTEST_MAIN(tst_FirstStart)
#include "tst_firststart.moc"
