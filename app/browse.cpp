#include "app/browse.h"

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>

namespace {
// The name of the file the browser looks for; set by every browser that is built.
QString WantedFileName;
constexpr int FirstHiddenColumn = 1;
constexpr int LastHiddenColumn = 4;
} // namespace

Browse::Browse(const QString &fileName, const QString &rootPath, QWidget *parent)
    : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    WantedFileName = fileName;

    auto *instruction = new QLabel(tr("Select folder containing the database file - Users.dB  !"), this);
    auto *foldersLabel = new QLabel(tr("Folders"), this);
    auto *filesLabel = new QLabel(tr("Database Files"), this);
    fileList = new QListWidget(this);
    fileList->setObjectName(QStringLiteral("filelist"));
    dirView = new QTreeView(this);
    dirView->setObjectName(QStringLiteral("dirview"));
    model = new QFileSystemModel(this);
    okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("ok_pushbutton"));
    okButton->setEnabled(false);

    connect(dirView, &QTreeView::clicked, this, &Browse::on_dirview_clicked);
    connect(okButton, &QPushButton::clicked, this, &Browse::ok_pushbutton_clicked);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    model->setRootPath(rootPath);
    model->setFilter(QDir::Dirs | QDir::Drives | QDir::AllDirs | QDir::NoDot | QDir::NoDotDot);
    dirView->setModel(model);
    dirView->setHeaderHidden(true);
    // Folder names read as the file system spells them, also in a right-to-left interface (".local", not "local.").
    dirView->setLayoutDirection(Qt::LeftToRight);
    for (int column = FirstHiddenColumn; column <= LastHiddenColumn; ++column)
        dirView->hideColumn(column);
    // The tree still starts at the top of the file system, opened down to the folder the browser was given.
    dirView->scrollTo(model->index(rootPath));

    auto *grid = new QGridLayout(this);
    grid->addWidget(instruction, 0, 0);
    grid->addWidget(foldersLabel, 1, 0);
    grid->addWidget(filesLabel, 1, 1);
    grid->addWidget(dirView, 2, 0);
    grid->addWidget(fileList, 2, 1);
    grid->addWidget(okButton, 3, 1);
}

QString Browse::ResultPath() const
{
    return resultPath;
}

// A folder without the file leaves the previous hit, its list entry and the OK button as they
// were: after a hit in /a, a click on an empty /b still returns the file in /a.
void Browse::on_dirview_clicked(const QModelIndex &index)
{
    candidatePath = model->fileInfo(index).absoluteFilePath() + QLatin1Char('/') + WantedFileName;
    if (!QFile::exists(candidatePath))
        return;
    fileList->clear();
    fileList->addItem(WantedFileName);
    fileList->setCurrentRow(0);
    resultPath = candidatePath;
    okButton->setEnabled(true);
}

void Browse::ok_pushbutton_clicked()
{
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}
