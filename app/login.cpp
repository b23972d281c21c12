/*
 * Prepares the settings and users databases, lets the user pick a location, account and language,
 * and opens the start menu once the password is accepted. Construction follows a fixed order: find
 * the data folder, create files that are missing or hold no tables, fill the location list, then
 * the user list, then select the English entry. Afterwards the slots react to the widgets, and
 * account work goes through short-lived dB_Stuff objects whose status codes decide what happens
 * next. UsersDbPath carries the chosen location between these steps, while the flags filling and
 * ListsLoaded hold back the combo-box slots during filling.
 */
#include "app/login.h"

#include "app/browse.h"
#include "app/harfixmain.h"
#include "app/translate.h"
#include "harfixconfig.h"
#include "storage/datafolder.h"
#include "storage/dbstuff.h"
#include "storage/globals.h"
#include "storage/newdatabase.h"
#include "storage/tables.h"
#include "ui_login.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTimer>

// While this is false, on_logindBList_currentIndexChanged records the chosen path but does not
// read the users. The constructor clears it for each new login window and sets it once both lists
// are filled.
bool ListsLoaded = false;

namespace {
// The initial password of the default account; the build configuration fixes it to one digit.
constexpr char DefaultPassword[] = HARFIX_DEFAULT_PASSWORD;
// The lookup in ShowDefaultAccountHint is case-sensitive, so this spelling has to equal the name
// that ExtractDatabase inserts; both use this constant.
const QString DefaultAccount = QStringLiteral("user1");
const QString LocalhostEntry = QStringLiteral("Localhost");
// The ":/" prefix names a Qt resource built into the program, so the template does not depend on a
// file on disk.
const QString TemplatePath = QStringLiteral(":/dB/empty database/std.dB");
constexpr int HintDurationMs = 10000;
constexpr int HintPointSize = 9;
constexpr qreal WindowOpacity = 0.9;

// What the user is told when a missing table of a users database cannot be created again.
struct RepairFailure
{
    const char *table;
    const char *text;
};

// Each key has to equal the name of a table in RepairedUsersTables, or RepairFailureText finds no
// message for it. The texts stay inside QT_TRANSLATE_NOOP with the context "Login", so that
// lupdate collects them and tr() in the Login class finds their translations.
constexpr RepairFailure RepairFailures[] = {
    { "activitylog",
        QT_TRANSLATE_NOOP("Login",
            "Couldn't create activity log table in users database, please check and restart the "
            "program ") },
    { "setting",
        QT_TRANSLATE_NOOP(
            "Login", "Couldn't create Setting table in users database, please check and restart the program ") },
    { "info",
        QT_TRANSLATE_NOOP(
            "Login", "Couldn't create INFO table in users database, please check and restart the program ") },
    { "user",
        QT_TRANSLATE_NOOP(
            "Login", "Couldn't create USER table in users database, please check and restart the program ") },
};

// Gives back the untranslated text; the caller passes it through tr() at the moment of showing, so
// it follows the language then in use.
const char *RepairFailureText(const char *table)
{
    for (const RepairFailure &failure : RepairFailures) {
        if (qstrcmp(failure.table, table) == 0)
            return failure.text;
    }
    return "";
}

bool NeedsMaking(const QString &path)
{
    // Existence is tested first, so HoldsNoTables is asked only about a file that is there.
    return !QFile::exists(path) || HoldsNoTables(path);
}

QString LocalhostPath()
{
    // Built afresh at each call from DataFolderPath, which the constructor therefore sets before
    // the location list is filled.
    return DataFolderPath + QLatin1Char('/') + UsersDbFileName;
}

// Paths compare with either separator, as the folder browser always answers with "/".
bool SamePath(const QString &a, const QString &b)
{
    // Backslashes are turned into "/" first because toNativeSeparators leaves them alone on
    // systems whose separator is "/". "C:\data\Users.dB" and "C:/data/Users.dB" thus compare
    // equal. Letter case still counts, and links or ".." are not resolved.
    return QDir::toNativeSeparators(QString(a).replace(QLatin1Char('\\'), QLatin1Char('/')))
        == QDir::toNativeSeparators(QString(b).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

// Reads one column of the whole result as text. A null model gives an empty list, and a row
// without a value in that column still adds an empty entry, so the list has as many entries as the
// model has rows.
QStringList ColumnValues(QSqlQueryModel *model, const QString &column)
{
    QStringList values;
    if (!model)
        return values;
    // A model that never got a query (its file could not be opened) claims more rows for ever: stop once a
    // fetch brings none.
    for (int rows = -1; model->canFetchMore() && model->rowCount() != rows;) {
        // The count is remembered before fetching, so a fetch that adds nothing ends the loop.
        // With a count stuck at 0, rows goes from -1 to 0, one fetch is tried, and the next test
        // stops.
        rows = model->rowCount();
        model->fetchMore();
    }
    for (int row = 0; row < model->rowCount(); ++row)
        values.append(model->record(row).value(column).toString());
    return values;
}
} // namespace

Login::Login(int noLanguageFill, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Login)
{
    setWindowOpacity(WindowOpacity);
    // setupUi also connects the slots named on_<widget>_<signal> by name, which is why none of
    // them is connected by hand here. Renaming a widget in the form or a slot in the class breaks
    // that link without a compile error. From here on, filling a combo box can already call a
    // slot.
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);

    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setGeometry(150, 10, 391, 41);
    titleLabel->setFont(QFont(QStringLiteral("Arial"), 22, QFont::Bold));
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setText(AppTitle);
    titleLabel->setStyleSheet(QStringLiteral("QLabel {border: 1px solid gray; background: QLinearGradient(x1: 0, y1: "
                                             "0, x2: 0.5, y2: 0.5, stop: 0 #e8af54, stop: 1 #FFFFFF);}"));

    auto *versionLabel = new QLabel(this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setGeometry(453, 43, 131, 31);
    versionLabel->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Normal, true));
    versionLabel->setAlignment(Qt::AlignCenter);
    versionLabel->setText(VersionText);
    versionLabel->setStyleSheet(
        QStringLiteral("QLabel {border: 0px solid #8f8f91; color:black; background-color: transparent;}"));

    ui->key->setEnabled(false);
    ui->loginpassword->setProperty("mandatoryField", true);

    if (noLanguageFill == 0) {
        // The first entry added to an empty combo box becomes current and fires
        // on_langlist_currentIndexChanged, at a time when its text is not yet in languageTexts.
        // The flag makes the slot return at once.
        filling = true;
        FillLanguageList();
        filling = false;
    }

    // Comes before the checks and lists below, which work with the two database paths and with the
    // folder.
    DataFolderPath = GetDataFolder(SettingsDbPath, UsersDbPath);
    DbConnectionAdded = false;
    ListsLoaded = false;

    // A file with nothing in it, as an earlier version or a crash can leave it, counts as missing.
    if (NeedsMaking(SettingsDbPath) && !ExtractDatabase(TemplatePath, SettingsDbPath)) {
        QMessageBox box;
        box.setText(tr("Setting file does not exist in program folder and extraction failed, please reinstall")
            + QLatin1Char('\n') + creationCause);
        box.exec();
        qApp->setProperty("Error", QStringLiteral("Setting file does not exist"));
        // The constructor is still running, so the close is queued for the event loop. Returning
        // here leaves both database lists unfilled and ListsLoaded false.
        CloseLater();
        return;
    }
    if (NeedsMaking(UsersDbPath) && !ExtractDatabase(TemplatePath, UsersDbPath)) {
        QMessageBox box;
        box.setText(tr("Users file does not exist in program folder and extraction failed, please reinstall")
            + QLatin1Char('\n') + creationCause);
        box.exec();
        qApp->setProperty("Error", QStringLiteral("Users file does not exist"));
        CloseLater();
        return;
    }

    // Adding the locations can select one, and its slot then sets UsersDbPath. With ListsLoaded
    // still false that slot does not load the users itself, so they are read once, by the second
    // call.
    LoadDatabaseLists(1);
    LoadDatabaseLists(2);
    ListsLoaded = true;

    // Filling may have left the English entry selected already (the codes come in hash order); selecting it again
    // changes nothing, so the switch is then called directly.
    const int english = ui->langlist->findText(QStringLiteral("English"), Qt::MatchContains);
    // Has to be read before setCurrentIndex: read afterwards, it would equal english every time,
    // and the language switch would run twice whenever the selection had really changed.
    const int filled = ui->langlist->currentIndex();
    ui->langlist->setCurrentIndex(english);
    if (english == filled)
        on_langlist_currentIndexChanged(ui->langlist->itemText(english));

    // Looks the default account up in the user list, so it needs that list filled.
    ShowDefaultAccountHint();
    // The password is what a returning user types first.
    ui->loginpassword->setFocus();
}

Login::~Login()
{
    delete ui;
}

// Shows the hint only when the default account is listed and its password is still the default
// one. CheckPassword answers 0 for a match; a wrong password and a failed connection both leave
// the hint out.
void Login::ShowDefaultAccountHint()
{
    if (ui->logincurrentusers->findText(DefaultAccount, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        return;
    // QPointer does not own its object. Without the explicit delete, the helper would live on as a
    // child of this window until the window is destroyed.
    QPointer<dB_Stuff> db = new dB_Stuff(this);
    const int unchanged = db->CheckPassword(DefaultAccount, dB_Stuff::HashText(QLatin1String(DefaultPassword)));
    delete db;
    if (unchanged != 0)
        return;

    auto *hint = new QLabel(this);
    hint->setObjectName(QStringLiteral("defaultAccountHint"));
    hint->setGeometry(100, 225, 500, 30);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    QFont hintFont = hint->font();
    hintFont.setPointSize(HintPointSize);
    hint->setFont(hintFont);
    hint->setStyleSheet(QStringLiteral("color: red; background-color: yellow"));
    hint->setText(QStringLiteral("Default password for User1 is ") + QLatin1String(DefaultPassword)
        + QStringLiteral(" and to avoid this hint change the password or delete User1 and create another "
                         "one with different name. This hint stays 10 sec"));
    hint->show();

    // The timer and the label are children of the window, so closing the window within the 10
    // seconds leaves no timer running on a deleted label. On timeout the label is closed, which
    // hides it.
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("defaultAccountHintTimer"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, hint, &QWidget::close);
    timer->start(HintDurationMs);
}

// Builds a new database in memory from the template and writes it to targetPath in one piece. On
// false, creationCause holds the sentence that the constructor adds to its message.
bool Login::ExtractDatabase(const QString &resourcePath, const QString &targetPath)
{
    creationCause.clear();
    // The target path decides the contents: with "Users.dB" in it, in exactly this spelling, the
    // file gets the users tables and the default account, otherwise the settings tables.
    const bool users = targetPath.contains(QLatin1String("Users.dB"));
    QFile source(resourcePath);
    const QByteArray templateBytes = source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
    // A file that did not open gives no bytes, and a read that broke off gives fewer than the
    // file's size; either way the template is unusable.
    if (templateBytes.isEmpty() || templateBytes.size() != source.size()) {
        creationCause = CauseLine({ CreationFault::Other, source.errorString() }, targetPath);
        return false;
    }

    // Built whole in memory: no scratch file anywhere that a full temporary folder could cut short or a killed
    // process leave behind. Every step is checked, and the bytes are taken only from a checked database.
    QByteArray image;
    QString refusal;
    QPointer<dB_Stuff> db = new dB_Stuff(this);
    db->ConnectDb();
    // SQLite keeps a ":memory:" database only as long as its connection is open, so the bytes have
    // to be taken before close() below.
    db->DbHandle->setDatabaseName(QStringLiteral(":memory:"));
    if (!db->DbHandle->open()) {
        QMessageBox::warning(nullptr, tr("Error"), tr("Couldn't open database file.") + targetPath);
        creationCause = CauseLine({ CreationFault::Other, db->DbHandle->lastError().text() }, targetPath);
        db->DisconnectDb();
        delete db;
        return false;
    }
    // From here each step runs only if the ones before it succeeded. A failure needs no rollback,
    // because the half-made database exists only in memory and goes with the connection.
    bool built = LoadDatabaseImage(*db->DbHandle, templateBytes) && db->DbHandle->transaction();
    if (built && users) {
        // The default account of a new file, as creating it through the storage class would add it.
        built = CreateUsersTables()
            && InsertInto(QStringLiteral("user"), { QStringLiteral("username"), QStringLiteral("password") },
                   { DefaultAccount, dB_Stuff::HashText(QLatin1String(DefaultPassword)) })
                == 1;
    } else if (built) {
        built = CreateSettingsTables();
    }
    // The commit comes before the check and the copy, so that the image is taken from finished
    // data and not from an open transaction.
    built = built && db->DbHandle->commit() && IsWholeNewDatabase(users ? DefaultAccount : QString());
    if (built)
        image = DatabaseImage(*db->DbHandle);
    // An empty image stands for every failure so far, whether in building, checking or copying.
    // The error text has to be fetched now, while the handle still exists.
    if (image.isEmpty())
        refusal = db->DbHandle->lastError().text();
    db->DbHandle->close();
    db->DisconnectDb();
    delete db;
    if (image.isEmpty()) {
        creationCause = CauseLine({ CreationFault::Other, refusal }, targetPath);
        return false;
    }

    // A file with nothing in it makes way first: replacing a file, QSaveFile goes through a named scratch file
    // beside it, which a killed process would leave there.
    if (HoldsNoTables(targetPath))
        QFile::remove(targetPath);
    // The bytes are complete at this point, so what can still go wrong concerns the disk or the
    // folder, and the returned fault tells CauseLine which sentence to choose.
    const CreationResult written = WriteWholeFile(targetPath, image);
    if (written.fault != CreationFault::None) {
        creationCause = CauseLine(written, targetPath);
        return false;
    }
    return true;
}

// Turns a fault into a sentence for the user that names the folder of the target file. The detail
// text appears only for CreationFault::Other, which leaves the switch and reaches the last return.
QString Login::CauseLine(const CreationResult &result, const QString &targetPath) const
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(targetPath).absolutePath());
    switch (result.fault) {
    case CreationFault::None:
        return QString();
    case CreationFault::Permission:
        return tr("You may not write in the data folder %1 or in the folder that should hold it (permission denied). "
                  "Please allow it and start the program again.")
            .arg(folder);
    case CreationFault::Full:
        return tr("The disk that holds the data folder %1 is full (no space left on device). Please make room on it "
                  "and start the program again.")
            .arg(folder);
    case CreationFault::ReadOnly:
        return tr("The data folder %1 is on a read-only disk (read-only file system). Please make it writable and "
                  "start the program again.")
            .arg(folder);
    case CreationFault::CannotOpen:
        return tr("The data folder %1 cannot be made or opened (a file may stand in its place). Please check it and "
                  "start the program again.")
            .arg(folder);
    case CreationFault::IoError:
        return tr("The disk that holds the data folder %1 could not write the file (input/output error). Please check "
                  "the disk and start the program again.")
            .arg(folder);
    case CreationFault::Other:
        break;
    }
    // Both values go into one arg() call, which replaces them in a single pass. With two chained
    // calls, a folder named "a%2b" would have its "%2" taken for the second placeholder.
    return tr("The file could not be made in the data folder %1 (%2). Please check it and start the program again.")
        .arg(folder, result.detail);
}

// Mode 1 adds the known locations to the location list without clearing it, so calling it again
// would repeat them. Mode 2 replaces the user list and then runs CreateTable for the tables in
// RepairedUsersTables.
void Login::LoadDatabaseLists(int mode)
{
    QPointer<dB_Stuff> db = new dB_Stuff(this);
    db->ConnectDb();
    QPointer<QSqlQueryModel> model = db->GetQueryModel(mode);

    if (mode == 1) {
        // Localhost goes in first and takes row 0, which on_loginbrowse_clicked relies on. A
        // stored path follows only if its file exists and ends in ".db" in any letter case, so
        // "Users.dB" passes; a path left out here is not removed from the settings.
        ui->logindBList->addItem(LocalhostEntry);
        for (const QString &path : ColumnValues(model, QStringLiteral("dBpath"))) {
            if (QFile::exists(QDir::toNativeSeparators(path)) && path.toLower().endsWith(QLatin1String(".db")))
                ui->logindBList->addItem(path);
        }
    } else if (mode == 2) {
        // Clearing loses the selected user. A caller that wants to keep it has to note the name
        // first and select it again, as UserAccountDialog does.
        ui->logincurrentusers->clear();
        ui->logincurrentusers->addItems(ColumnValues(model, QStringLiteral("username")));
        // A file that could not be opened has been reported already; there is nothing to repair in it.
        const bool opened = db->DbHandle && db->DbHandle->isOpen();
        for (const TableDefinition &table : RepairedUsersTables) {
            if (!opened)
                break;
            if (CreateTable(QLatin1String(table.name), QLatin1String(table.columns)) == -1)
                QMessageBox::warning(nullptr, tr("Error"), tr(RepairFailureText(table.name)));
        }
    }

    // The model holds a query on the connection, so it goes first; Qt expects no query to be in
    // use when a connection is removed.
    delete model;
    db->DisconnectDb();
    delete db;
}

// Builds the entry text from a language code: the first two letters give the typing language, and
// five characters from position 3 give the interface locale. "AR_ar_EG" splits into "AR" and
// "ar_EG" and becomes "Arabic Typing - Arabic GUI-MAC". on_langlist_currentIndexChanged takes this
// text apart again, so the wording and spacing have to change in both places.
void Login::FillLanguageList()
{
    for (const QString &code : translate::LanguageCodes) {
        QString text = QLocale::languageToString(QLocale(code.left(2)).language()) + QStringLiteral(" Typing - ")
            + QLocale::languageToString(QLocale(code.mid(3, 5)).language()) + QStringLiteral(" GUI");
        if (code == QLatin1String("AR_ar_EG"))
            text += QStringLiteral("-MAC");
        ui->langlist->addItem(text);
        // The two lists run in step, so one index fits both. They keep the order of filling while
        // the combo box is sorted below, so a row number must not be used as an index into them.
        languageTexts.append(text);
        languageCodes.append(code);
    }
    ui->langlist->model()->sort(0);
    ui->langlist->setMaxVisibleItems(3);
}

void Login::CloseLater()
{
    // With this window as its context, the queued call is dropped if the window is destroyed
    // before the event loop reaches it.
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

// Switches the whole program to the language of the entry with this text. It works from the text
// and not from the row, because sorting has moved the rows.
void Login::on_langlist_currentIndexChanged(const QString &text)
{
    if (filling)
        return;

    // The first word of the entry is the typing language, so an Arabic entry puts "Arabic" in
    // front of the program title.
    titleLabel->setText(text.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + AppTitle);

    const int position = languageTexts.indexOf(text);
    if (position >= 0)
        translate::setLanguage(languageCodes.at(position));

    // Cuts out the interface language. "Arabic Typing - Arabic GUI-MAC" gives "Arabic GUI-MAC"
    // after the first dash and its space, then "Arabic GUI" without the Mac ending, and chopping
    // the four characters of " GUI" leaves "Arabic".
    QString interfaceName = text.mid(text.indexOf(QLatin1Char('-')) + 2);
    const bool macintosh = interfaceName.contains(QLatin1String("MAC"));
    if (macintosh)
        interfaceName = interfaceName.left(interfaceName.indexOf(QLatin1String("-MAC")));
    interfaceName.chop(4);

    // The first file name is the fallback when no other fits. A name's locale starts at its fourth
    // character, hence mid(3). The name found here sets the layout direction and the language of
    // Qt's own texts; the entry's code has already gone to translate::setLanguage.
    QString chosen = TranslationFileNames.value(0);
    for (const QString &name : qAsConst(TranslationFileNames)) {
        const QString localeName = name.mid(3);
        if (QLocale::languageToString(QLocale(localeName).language()) != interfaceName)
            continue;
        // A Mac entry passes over files of the right language until one has "mac" or "MAC" in its
        // locale part.
        if (macintosh && !localeName.contains(QLatin1String("mac")) && !localeName.contains(QLatin1String("MAC")))
            continue;
        chosen = name;
        break;
    }
    const QLocale interfaceLocale(chosen.mid(3));
    const bool rightToLeft = interfaceLocale.textDirection() == Qt::RightToLeft;
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Qt's own buttons in message boxes ("OK", "Yes", "No", "Cancel") follow the interface language.
    translate::SetQtLanguage(interfaceLocale);

    // Comes after the language switch so that the form's texts are fetched in the new language.
    // The title label is not part of the form, which is why its text is set by hand above.
    ui->retranslateUi(this);
}

// Returns true when the user has to be stopped, not when the password is right; a message has then
// been shown. CheckPassword answers 1 for a wrong password and 2 when the database could not be
// reached.
bool Login::CheckLoginPassword()
{
    if (ui->loginpassword->text().isEmpty()) {
        QMessageBox::warning(
            nullptr, tr("Current password"), tr("Your current password in the password field is empty"));
        return true;
    }
    QPointer<dB_Stuff> db = new dB_Stuff(this);
    const int status
        = db->CheckPassword(ui->logincurrentusers->currentText(), dB_Stuff::HashText(ui->loginpassword->text()));
    delete db;
    if (status == 1) {
        QMessageBox::warning(nullptr, tr("Error"), tr("Wrong login password, please correct it"));
        return true;
    }
    if (status == 2) {
        QMessageBox::warning(nullptr, tr("Error"), tr("Could not connect to database"));
        return true;
    }
    return false;
}

void Login::on_loginbutton_clicked()
{
    if (CheckLoginPassword())
        return;
    // Set before the start menu is built, so the new window and what it opens can already rely on
    // the name.
    CurrentUserName = ui->logincurrentusers->currentText();
    auto *menu = new HarfixMain(nullptr);
    StartMenuWindow = menu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The login window is hidden and not closed, because the start menu's closeEvent shows
    // LoginWindow again. The menu itself is deleted when it closes, so every login builds a new
    // one.
    hide();
    menu->show();
}

void Login::on_logincreateuser_clicked()
{
    UserAccountDialog(2);
}

// The old password is checked first, since UserAccountDialog hands the text of that field to
// ChangePassword as the current one.
void Login::on_loginchangepassword_clicked()
{
    if (!CheckLoginPassword())
        UserAccountDialog(1);
}

void Login::on_logindeleteuser_clicked()
{
    QPointer<dB_Stuff> db = new dB_Stuff(this);
    // DeleteUser takes the password as typed, whereas CheckPassword and ChangePassword are given
    // its hash.
    const int status = db->DeleteUser(ui->logincurrentusers->currentText(), ui->loginpassword->text());
    delete db;
    if (status != 0)
        return;
    LoadDatabaseLists(2);
    ui->loginpassword->clear();
}

// Type 1 changes the selected user's password and type 2 creates a user. Both share the password
// fields and their checks; the name matters only for type 2.
void Login::UserAccountDialog(int type)
{
    auto *dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("mywindow"));
    dialog->setWindowModality(Qt::ApplicationModal);

    auto *nameLabel = new QLabel(tr("New user name"), dialog);
    auto *passwordLabel = new QLabel(tr("New password"), dialog);
    auto *confirmLabel = new QLabel(tr("Confirm password"), dialog);
    auto *nameField = new QLineEdit(dialog);
    nameField->setObjectName(QStringLiteral("newusername"));
    nameField->setProperty("mandatoryField", true);
    auto *passwordField = new QLineEdit(dialog);
    passwordField->setObjectName(QStringLiteral("newpassword"));
    passwordField->setEchoMode(QLineEdit::Password);
    passwordField->setProperty("mandatoryField", true);
    auto *confirmField = new QLineEdit(dialog);
    confirmField->setObjectName(QStringLiteral("confirmpassword"));
    confirmField->setEchoMode(QLineEdit::Password);
    confirmField->setProperty("mandatoryField", true);
    auto *okButton = new QPushButton(tr("OK"), dialog);
    okButton->setObjectName(QStringLiteral("okbutton"));
    // Slots run in the order of connection: accept() hides the dialog with the result Accepted,
    // and the close() after it finds a hidden dialog and does not reject it.
    connect(okButton, &QPushButton::clicked, dialog, &QDialog::accept);
    connect(okButton, &QPushButton::clicked, dialog, &QDialog::close);

    auto *grid = new QGridLayout(dialog);
    // With a name field the rows are name 1, password 2, confirmation 3 and button 4; without it
    // the rest moves up by one.
    int row = 1;
    if (type == 2) {
        grid->addWidget(nameLabel, row, 0);
        grid->addWidget(nameField, row, 1);
        ++row;
    } else {
        // Both are children of the dialog and would appear with it even outside the grid, so they
        // are hidden explicitly.
        nameLabel->hide();
        nameField->hide();
    }
    grid->addWidget(passwordLabel, row, 0);
    grid->addWidget(passwordField, row, 1);
    ++row;
    grid->addWidget(confirmLabel, row, 0);
    grid->addWidget(confirmField, row, 1);
    ++row;
    grid->addWidget(okButton, row, 2);

    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The texts are copied out before the dialog, which owns the fields, is deleted.
    const QString name = nameField->text();
    const QString password = passwordField->text();
    const QString confirmation = confirmField->text();
    delete dialog;
    if (!accepted)
        return;

    // Two empty fields would pass the comparison below, so emptiness is tested first.
    if (password.isEmpty() || confirmation.isEmpty()) {
        QMessageBox::warning(nullptr, tr("Error"), tr("Password can not be empty"));
        return;
    }
    if (password != confirmation) {
        QMessageBox::warning(nullptr, tr("Error"), tr("Password and password confirmation are not identical."));
        return;
    }

    if (type == 1) {
        QPointer<dB_Stuff> db = new dB_Stuff(this);
        const int status = db->ChangePassword(ui->logincurrentusers->currentText(),
            dB_Stuff::HashText(ui->loginpassword->text()), dB_Stuff::HashText(password));
        delete db;
        if (status == 0) {
            QMessageBox::information(nullptr, tr("Done"), tr("Password changed sucessfully"));
            // Puts the new password into the login field, so that the next login or change does
            // not fail on the old one.
            ui->loginpassword->setText(password);
        }
    } else if (type == 2) {
        if (name.isEmpty()) {
            QMessageBox::warning(nullptr, tr("Error"), tr("New user name can not be empty"));
            return;
        }
        // Read before LoadDatabaseLists(2) clears the list.
        const QString previous = ui->logincurrentusers->currentText();
        QPointer<dB_Stuff> db = new dB_Stuff(this);
        db->CreateUserWithMessage(name, dB_Stuff::HashText(password));
        delete db;
        LoadDatabaseLists(2);
        // A name that did not get in (refused, or the file would not take it) leaves the user selected before.
        int index = ui->logincurrentusers->findText(name, Qt::MatchFixedString);
        // The search for the new name ignores case, while this one needs the previous name letter
        // for letter. If both find nothing, the index is -1 and no user is selected.
        if (index < 0)
            index = ui->logincurrentusers->findText(previous, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ui->logincurrentusers->setCurrentIndex(index);
        ui->loginpassword->clear();
    }
}

// Runs for a choice by the user and also when code adds a first entry or selects one. "Localhost"
// is a label and not a path, so it is translated to the file in the data folder.
void Login::on_logindBList_currentIndexChanged(const QString &text)
{
    UsersDbPath = text != LocalhostEntry ? text : LocalhostPath();
    if (ListsLoaded)
        LoadDatabaseLists(2);
}

void Login::on_loginbrowse_clicked()
{
    auto *browser = new Browse(UsersDbFileName, DataFolderPath, this);
    browser->setObjectName(QStringLiteral("MyBrowse"));
    const bool accepted = browser->exec() == QDialog::Accepted;
    // Copied before the browser is deleted. It can be empty even after OK, so it is tested along
    // with the result.
    const QString path = browser->ResultPath();
    delete browser;
    if (!accepted || path.isEmpty())
        return;

    if (SamePath(path, LocalhostPath())) {
        QMessageBox::information(nullptr, QStringLiteral("Already Exist"),
            QStringLiteral("Selected file is the same as Localhost in the drop list"));
        return;
    }
    // Starts at 1 because row 0 is Localhost, which the comparison above has covered.
    for (int entry = 1; entry < ui->logindBList->count(); ++entry) {
        if (ui->logindBList->itemText(entry) == path) {
            QMessageBox::information(nullptr, tr("Already Exist"), tr("Selected file already exists in the drop list"));
            return;
        }
    }

    ui->logindBList->addItem(path);
    // Selecting the new entry fires on_logindBList_currentIndexChanged, which sets UsersDbPath and
    // loads that file's users.
    ui->logindBList->setCurrentIndex(ui->logindBList->count() - 1);

    QPointer<dB_Stuff> db = new dB_Stuff(this);
    // A version that is missing or not a number converts to 0, so a file without a positive
    // version is not stored among the known locations in the settings database.
    const bool isUsersDatabase = db->GetInfoValue(QStringLiteral("version"), path).toDouble() > 0;
    if (isUsersDatabase)
        db->AddDbPath(path, SettingsDbPath);
    delete db;
    if (isUsersDatabase) {
        UsersDbPath = path;
        LoadDatabaseLists(2);
    }
}
