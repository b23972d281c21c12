#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
struct CreationResult;

namespace Ui {
class Login;
}

// False until the login window's constructor has filled both lists; until then picking a location only sets the
// users-database path and does not reload the user list.
extern bool ListsLoaded;

// The first window: users of the current users database with the password, the users-database locations, the
// language list and the account buttons. It creates both database files on first use and lives for the whole run.
class Login : public QWidget
{
    Q_OBJECT

public:
    // A noLanguageFill of 0 fills the language list from the loaded translations.
    explicit Login(int noLanguageFill, QWidget *parent = nullptr);
    ~Login() override;

    // True when the password of the selected user is not in the password field; a message has then been shown.
    bool CheckLoginPassword();
    // Makes the target from the empty database template with its tables and rows, whole or not at all; false when
    // that fails, with the cause for the start-up message kept.
    bool ExtractDatabase(const QString &resourcePath, const QString &targetPath);
    // Mode 1 fills the location list, mode 2 the user list (and repairs missing tables of the users database).
    void LoadDatabaseLists(int mode);
    void FillLanguageList();
    // Closes the window once the event loop runs.
    void CloseLater();
    // Type 1 changes the selected user's password, type 2 creates a user.
    void UserAccountDialog(int type);

public slots:
    void on_logincreateuser_clicked();
    void on_logindeleteuser_clicked();
    void on_loginbrowse_clicked();
    void on_loginbutton_clicked();
    void on_logindBList_currentIndexChanged(const QString &text);
    void on_loginchangepassword_clicked();
    void on_langlist_currentIndexChanged(const QString &text);

private:
    void ShowDefaultAccountHint();
    // The line naming why a database file could not be made, in the interface's language.
    QString CauseLine(const CreationResult &result, const QString &targetPath) const;

    Ui::Login *ui;
    bool filling = false;
    QLabel *titleLabel = nullptr;
    QStringList languageTexts;
    QStringList languageCodes;
    // Why the last ExtractDatabase failed.
    QString creationCause;
};
