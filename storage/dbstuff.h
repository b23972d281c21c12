#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class QSqlQueryModel;

// The one gateway to Users.dB and Setting.dB. Create one with new for a piece of work, call an operation,
// delete it. Each operation adds the default SQLite connection, opens its file, runs its statements, closes
// the file and removes the connection again, so no file stays open between operations. A file that cannot
// be opened (or is not a readable SQLite database) is reported by the operation itself in a message box, with
// a note naming the cause (locked, full, read-only, I/O error, damaged, cannot open, or SQLite's own words).
// A QWidget that is never shown.
class dB_Stuff : public QWidget
{
    Q_OBJECT

public:
    // The parent is not used: the creator deletes the object.
    explicit dB_Stuff(QWidget *parent = nullptr);
    ~dB_Stuff() override;

    // Adds the default connection unless DbConnectionAdded says it is added already.
    void ConnectDb();
    // Closes and removes the default connection when it is added.
    void DisconnectDb();

    // type 1: the dBpath values of Setting.dB's table setting; type 2: the user names of Users.dB.
    // Leaves the connection added: the caller reads the model and then calls DisconnectDb. Every row is
    // fetched before returning, so the model stays readable after DisconnectDb and after this object is
    // deleted. The caller owns the model (give it a parent or delete it).
    QPointer<QSqlQueryModel> GetQueryModel(int type);

    // Every write below that SQLite refuses (locked, full, read-only, I/O error, damaged, cannot open, ...) is
    // reported by the operation in a warning: what was not done, and a note naming the cause. Nothing is changed
    // then, and no confirmation follows.

    // True when the user was inserted. A name holding a control or format character (text-direction marks,
    // zero-width spaces, the soft hyphen; not the zero-width joiner and non-joiner) or a line or paragraph
    // separator is refused with a warning before the file is opened; an existing name is refused with a warning,
    // also when quiet.
    bool CreateUser(const QString &userName, const QString &passwordHash, bool quiet);
    bool CreateUserWithMessage(const QString &userName, const QString &passwordHash);
    // 0 the stored hash equals passwordHash; 1 it differs or there is no such user; 2 the file cannot be opened or
    // the query fails (a damaged file is no wrong password).
    int CheckPassword(const QString &userName, const QString &passwordHash);
    // 0 the new hash is stored afterwards; 1 otherwise, also when the update is refused; 2 the file cannot be opened.
    int ChangePassword(const QString &userName, const QString &oldPasswordHash, const QString &newPasswordHash);
    // The value of the named row of table info in the given file; "0" when missing or the file cannot be opened.
    QString GetInfoValue(const QString &parameterName, const QString &dbFilePath);
    // True when the location was stored.
    bool AddDbPath(const QString &locationPath, const QString &settingsDbFilePath);
    // Adds one row to activitylog for CurrentUserName, stamped with the current local date and time; true when
    // the row was stored.
    bool AddActivityLog(const QString &topic, const QString &log1, const QString &log2, const QString &log3,
        const QString &log4, const QString &log5, const QString &log6);
    // Takes the plain password. 0 the user's row was removed; 1 otherwise, also when the delete is refused or the
    // file cannot be opened ("False password" only when the delete ran and matched no row).
    int DeleteUser(const QString &userName, const QString &password);

    // Lower-case hexadecimal MD5 of the text's Latin-1 form; text outside Latin-1 is hashed as UTF-8.
    static QString HashText(const QString &text);

    // The default connection while this object has it added.
    QSqlDatabase *DbHandle = nullptr;

private:
    // Why the last opening or statement of this operation failed.
    enum class Fault { None, Locked, Full, ReadOnly, IoError, Damaged, CannotOpen, Other };

    bool openFile(const QString &path);
    // Connects and opens the file; on failure shows the warning with the cause and removes the connection.
    bool openOrWarn(const QString &path, const QString &failureText);
    void closeAndDisconnect();
    // Runs the statement; false, with the cause noted, when SQLite refuses it.
    bool runStatement(QSqlQuery &statement);
    // Runs a query and steps to its first row; false when there is none or the query fails (cause noted).
    bool firstRow(QSqlQuery &query);
    void noteFault(const QSqlError &error);
    // The cause of the noted fault in plain words, in the interface's language.
    QString FaultNote() const;
    // Warning "Error" with the text and, on a line of its own, the cause.
    void warnWithCause(const QString &text) const;

    QPointer<QSqlQueryModel> m_queryModel;
    QString m_path;
    Fault m_fault = Fault::None;
    // SQLite's own words for a fault of no known kind.
    QString m_faultDetail;
};
