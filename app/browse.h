#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>

class QFileSystemModel;
class QListWidget;
class QPushButton;
class QTreeView;

// Modal folder browser: the user clicks a folder holding a file of the given name, and the dialog hands back the
// full path of that file.
class Browse : public QDialog
{
    Q_OBJECT

public:
    Browse(const QString &fileName, const QString &rootPath, QWidget *parent = nullptr);

    // The file found in the last clicked folder that held one; empty while none was found.
    QString ResultPath() const;

public slots:
    void on_dirview_clicked(const QModelIndex &index);
    void ok_pushbutton_clicked();

private:
    QString candidatePath;
    QFileSystemModel *model;
    QListWidget *fileList;
    QTreeView *dirView;
    QString resultPath;
    QPushButton *okButton;
};
