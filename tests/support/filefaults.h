#pragma once

#include <QString>
#include <QStringList>

// The notes naming why a database file refused the work, as the English interface shows them under the
// storage class's message.
namespace CauseNote {
extern const QString Locked;
extern const QString Full;
extern const QString ReadOnly;
extern const QString IoError;
extern const QString Damaged;
extern const QString CannotOpen;
} // namespace CauseNote

// The bytes of a file (empty when it cannot be read); writing them replaces the whole file.
QByteArray fileBytes(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);

// A real cause of failure put on a database file or on its folder, and taken away again when the object goes.
// Every mechanism also bites for root, where mode bits do not: file flags (chattr), a file system of its own
// mounted on the folder, or the file's bytes themselves. apply() answers why it cannot be used here (for the
// test to skip with), or an empty text once the cause is in place.
class FileFault
{
public:
    enum Mechanism {
        FullFileSystem, // the folder is a small file system, filled to the last byte
        ReadOnlyFile, // the file is immutable
        ReadOnlyFolder, // the folder is immutable: SQLite cannot make its journal there
        ReadOnlyFileSystem, // the folder is a file system mounted read-only
        IoError, // the journal beside the file is there and immutable: SQLite's writes to it fail
        DamagedPages, // the first page intact, every later one overwritten
        NotADatabase, // the header overwritten
        FileGone, // the file removed
    };

    FileFault() = default;
    FileFault(const FileFault &) = delete;
    FileFault &operator=(const FileFault &) = delete;
    ~FileFault();

    // file is a database file; the folder mechanisms act on the folder that holds it, keeping every file in it.
    QString apply(Mechanism mechanism, const QString &file);
    // Takes the cause away again (also done on destruction); the files are as they were before apply().
    void remove();

    // Whether the file can still be opened at all: a damaged header or a removed file fails already there.
    static bool failsOnOpen(Mechanism mechanism) { return mechanism == NotADatabase || mechanism == FileGone; }

private:
    QString mountOn(const QString &folder, bool fill, bool readOnly);

    QStringList m_immutable;
    QString m_mounted;
    QString m_savedFile;
    QByteArray m_savedBytes;
};
