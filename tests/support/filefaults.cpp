/*
 * Puts real storage failures on a file or its folder by mounting, setting file flags or changing
 * bytes, and undoes them. FileFault::apply chooses the mechanism and notes in the members what was
 * changed; remove works from those notes, and the destructor calls it. Reasons for failure travel
 * as text from the tool runner up to apply's caller, and an empty text means success.
 */
#include "support/filefaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>

#include <unistd.h>

namespace CauseNote {
const QString Locked = QStringLiteral("The file is locked by another program (database is locked), so nothing was "
                                      "changed. Please try again when that program has finished.");
const QString Full = QStringLiteral("The disk or the database is full (database or disk is full), so nothing was "
                                    "changed. Please make room on the disk and try again.");
const QString ReadOnly = QStringLiteral("The file or its folder is read-only (attempt to write a readonly database), "
                                        "so nothing was changed. Please make both writable and try again.");
const QString IoError = QStringLiteral("The disk could not read or write the file (disk I/O error), so nothing was "
                                       "changed. Please check the disk and try again.");
const QString Damaged = QStringLiteral("The file is damaged (database disk image is malformed, or file is not a "
                                       "database), so nothing was changed. Please put back a sound copy of it.");
const QString CannotOpen = QStringLiteral("The file or its folder cannot be opened (unable to open database file), so "
                                          "nothing was changed. Please check that both are there and may be used.");
} // namespace CauseNote

namespace {
// The files kept from the folder must fit into this size too, otherwise mountOn stops and names
// the one that was not taken.
constexpr char SmallFileSystem[] = "size=64k,mode=0700";
constexpr int PageSize = 1024;
constexpr int DamagedLength = 5 * PageSize;
constexpr quint32 DamageSeed = 13;

// Runs a system tool; empty when it succeeded, otherwise what it said.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Tools report errors on stderr; merging the channels brings them into readAll below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False both when the program cannot be started and when it outlasts Qt's default wait of 30
    // seconds.
    if (!process.waitForFinished())
        return program + QStringLiteral(" did not run");
    // The exit code means nothing after a crash, so the exit status is tested as well.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return QString();
    return program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
        + QString::fromLocal8Bit(process.readAll()).trimmed();
}
} // namespace

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

FileFault::~FileFault()
{
    remove();
}

QString FileFault::mountOn(const QString &folder, bool fill, bool readOnly)
{
    if (geteuid() != 0)
        return QStringLiteral("mounting a file system of its own needs root");
    // The mount hides what the folder holds, so its files are read into memory first and written
    // onto the new file system afterwards. Subfolders are not carried over.
    QMap<QString, QByteArray> kept;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        kept.insert(name, fileBytes(QDir(folder).filePath(name)));
    const QString refused = run(QStringLiteral("mount"),
        { QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QLatin1String(SmallFileSystem),
            QStringLiteral("tmpfs"), folder });
    if (!refused.isEmpty())
        return refused;
    // Noted as soon as the mount stands, so that remove unmounts it even if a later step here
    // returns an error.
    m_mounted = folder;
    for (auto file = kept.cbegin(); file != kept.cend(); ++file) {
        if (!writeFile(QDir(folder).filePath(file.key()), file.value()))
            return QStringLiteral("the small file system does not take ") + file.key();
    }
    if (fill) {
        // Big pieces first, then ever smaller ones, until not one byte more goes in.
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        // Unbuffered, so that write reports what the file system took and not what fitted into
        // Qt's buffer; the loop below relies on that to notice the end of the space.
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return QStringLiteral("cannot make the filler file");
        for (int piece = 4096; piece > 0; piece /= 2) {
            const QByteArray bytes(piece, '\0');
            while (filler.write(bytes) == piece) { }
        }
    }
    // This has to be the last step, because the kept files could not be written to a read-only
    // file system.
    if (readOnly) {
        const QString stays
            = run(QStringLiteral("mount"), { QStringLiteral("-o"), QStringLiteral("remount,ro"), folder });
        if (!stays.isEmpty())
            return stays;
    }
    return QString();
}

QString FileFault::apply(Mechanism mechanism, const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    // A path is noted only once chattr has succeeded, and at the front, so that remove clears the
    // newest flag first.
    const auto makeImmutable = [this](const QString &path) {
        const QString refused = run(QStringLiteral("chattr"), { QStringLiteral("+i"), path });
        if (refused.isEmpty())
            m_immutable.prepend(path);
        return refused;
    };
    // Must run before the file is touched: the copy in memory is what remove writes back.
    const auto keepBytes = [this, &file] {
        m_savedFile = file;
        m_savedBytes = fileBytes(file);
    };

    switch (mechanism) {
    case FullFileSystem:
        return mountOn(folder, true, false);
    case ReadOnlyFileSystem:
        return mountOn(folder, false, true);
    case ReadOnlyFile:
        return makeImmutable(file);
    case ReadOnlyFolder:
        return makeImmutable(folder);
    case IoError: {
        // SQLite names its rollback journal after the database, so Users.dB gets Users.dB-journal.
        // The file is created before the flag is set, and deleted again if the flag is refused, so
        // a failed attempt leaves no journal behind.
        const QString journal = file + QStringLiteral("-journal");
        if (!writeFile(journal, QByteArray()))
            return QStringLiteral("cannot make the journal file");
        const QString refused = makeImmutable(journal);
        if (!refused.isEmpty())
            QFile::remove(journal);
        return refused;
    }
    case DamagedPages: {
        // What a broken disk or a half-copied file leaves: the schema page reads, the tables behind it do not.
        keepBytes();
        QByteArray damaged = m_savedBytes.left(PageSize);
        // The fixed seed gives the same noise on each run. For a file of at least 1024 bytes the
        // result is 1024 kept bytes plus 5120 of noise, 6144 in all, whatever the length was
        // before.
        QRandomGenerator noise(DamageSeed);
        for (int i = 0; i < DamagedLength; ++i)
            damaged.append(char(noise.bounded(256)));
        return writeFile(file, damaged) ? QString() : QStringLiteral("cannot damage the file");
    }
    case NotADatabase: {
        keepBytes();
        QByteArray damaged = m_savedBytes;
        // An SQLite file starts with a 16-byte signature. Replacing just that makes SQLite reject
        // the file on its content, while the length and the remaining bytes stay the same.
        damaged.replace(0, 16, QByteArray(16, 'x'));
        return writeFile(file, damaged) ? QString() : QStringLiteral("cannot damage the file");
    }
    case FileGone:
        keepBytes();
        return QFile::remove(file) ? QString() : QStringLiteral("cannot remove the file");
    }
    return QStringLiteral("unknown mechanism");
}

// Undoes whatever is noted and empties the notes, so a second call, such as the destructor's after
// an explicit one, finds nothing to do.
void FileFault::remove()
{
    for (const QString &path : qAsConst(m_immutable)) {
        // The flag must go first, since an immutable file cannot be deleted. The suffix then tells
        // the journal made by apply from a database file or folder, which has to stay.
        run(QStringLiteral("chattr"), { QStringLiteral("-i"), path });
        if (path.endsWith(QLatin1String("-journal")))
            QFile::remove(path);
    }
    m_immutable.clear();
    if (!m_mounted.isEmpty()) {
        // A plain umount is refused while something still has a file open there; -l detaches the
        // folder at once and finishes later. The original files then reappear, and anything
        // written to the mounted system is gone.
        if (!run(QStringLiteral("umount"), { m_mounted }).isEmpty())
            run(QStringLiteral("umount"), { QStringLiteral("-l"), m_mounted });
        m_mounted.clear();
    }
    if (!m_savedFile.isEmpty()) {
        // Opening for writing creates the file if it is missing, so this also brings back a
        // removed one.
        writeFile(m_savedFile, m_savedBytes);
        m_savedFile.clear();
    }
}
