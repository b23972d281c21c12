/*
 * Drives the Browse dialog over a temporary directory that holds one folder with the wanted file
 * and one with only a similar name. Folder clicks are made by emitting the tree's clicked signal
 * with an index from the dialog's own file system model, so most tests never show the window. The
 * outcome is read back from ResultPath(), the push button and the file list. The last test shows
 * the dialog and compares drawn pixels under both layout directions.
 */
#include "app/browse.h"
#include "support/modalresponder.h"
#include "support/testinit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

namespace {
// Opening for writing creates the file, or empties one left by an earlier test. A failed QVERIFY
// returns from this helper only, but still marks the running test as failed.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

// The folder browser: its folder tree, its two states and the path it hands back.
class tst_Browse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void init();

    void startsWithNothingFoundAndShowsFoldersOnly();
    void folderHoldingTheFileEnablesOkAndSetsTheResult();
    void laterFolderWithoutTheFileKeepsTheEarlierResult();
    void okAcceptsAndClosesTheDialog();
    void folderNamesReadLeftToRightInEitherDirection();

private:
    void clickFolder(Browse &browse, const QString &folder);

    QTemporaryDir root;
    QString withFile;
    QString withoutFile;
};

// Runs before every test on the same temporary directory. mkpath() also succeeds for a folder that
// already exists, so repeating it does no harm.
void tst_Browse::init()
{
    withFile = root.filePath(QStringLiteral("shared"));
    withoutFile = root.filePath(QStringLiteral("empty"));
    QDir().mkpath(withFile);
    QDir().mkpath(withoutFile);
    touch(withFile + QStringLiteral("/Users.dB"));
    // A near miss: it differs in case and has an extra suffix, so a match by prefix that ignored
    // case would wrongly accept this folder.
    touch(withoutFile + QStringLiteral("/users.db.txt"));
}

// Stands in for a mouse click without needing the row to be visible or laid out. The dialog must
// own exactly the model its tree shows, because the index is taken from that model.
void tst_Browse::clickFolder(Browse &browse, const QString &folder)
{
    auto *model = browse.findChild<QFileSystemModel *>();
    const QModelIndex index = model->index(folder);
    QVERIFY(index.isValid());
    emit browse.findChild<QTreeView *>()->clicked(index);
}

void tst_Browse::startsWithNothingFoundAndShowsFoldersOnly()
{
    Browse browse(QStringLiteral("Users.dB"), root.path());
    QVERIFY(browse.isModal());
    QCOMPARE(browse.windowModality(), Qt::ApplicationModal);
    QVERIFY(browse.windowTitle().isEmpty());
    QVERIFY(browse.ResultPath().isEmpty());
    QVERIFY(!browse.findChild<QPushButton *>()->isEnabled());
    QCOMPARE(browse.findChild<QListWidget *>()->count(), 0);

    auto *tree = browse.findChild<QTreeView *>();
    auto *model = browse.findChild<QFileSystemModel *>();
    QCOMPARE(tree->model(), model);
    QVERIFY(tree->isHeaderHidden());
    QVERIFY(!tree->isColumnHidden(0));
    // Column 0 holds the name; size, type and date follow it. Asking the model for the count
    // covers whatever columns it has.
    for (int column = 1; column < model->columnCount(); ++column)
        QVERIFY(tree->isColumnHidden(column));
    QCOMPARE(model->rootPath(), root.path());
    // The expanded row is the parent of the start folder: for /tmp/x it is /tmp, so that x itself
    // can be seen in the tree.
    QVERIFY(tree->isExpanded(model->index(QFileInfo(root.path()).path())));
    // An invalid root index means the view starts at the top of the file system, although the
    // model's root path is the start folder.
    QVERIFY(!tree->rootIndex().isValid());
    QVERIFY(!(model->filter() & QDir::Files));
    QVERIFY(model->filter() & QDir::NoDotAndDotDot);

    QStringList texts;
    for (QLabel *label : browse.findChildren<QLabel *>())
        texts << label->text();
    // The comparison covers the order of the labels as well as their texts, so creating them in
    // another order in the dialog fails here.
    QCOMPARE(texts,
        QStringList({ "Select folder containing the database file - Users.dB  !", "Folders", "Database Files" }));
}

void tst_Browse::folderHoldingTheFileEnablesOkAndSetsTheResult()
{
    Browse browse(QStringLiteral("Users.dB"), root.path());
    clickFolder(browse, withoutFile);
    QVERIFY(browse.ResultPath().isEmpty());
    QVERIFY(!browse.findChild<QPushButton *>()->isEnabled());

    clickFolder(browse, withFile);
    QCOMPARE(browse.ResultPath(), withFile + QStringLiteral("/Users.dB"));
    QVERIFY(browse.findChild<QPushButton *>()->isEnabled());
    auto *files = browse.findChild<QListWidget *>();
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("Users.dB"));
    QVERIFY(files->item(0)->isSelected());
}

void tst_Browse::laterFolderWithoutTheFileKeepsTheEarlierResult()
{
    Browse browse(QStringLiteral("Users.dB"), root.path());
    clickFolder(browse, withFile);
    // The second click on the same folder checks for duplicates: the list must still hold one
    // entry at the end, not two.
    clickFolder(browse, withFile);
    clickFolder(browse, withoutFile);
    QCOMPARE(browse.ResultPath(), withFile + QStringLiteral("/Users.dB"));
    QVERIFY(browse.findChild<QPushButton *>()->isEnabled());
    QCOMPARE(browse.findChild<QListWidget *>()->count(), 1);
}

void tst_Browse::okAcceptsAndClosesTheDialog()
{
    Browse browse(QStringLiteral("Users.dB"), root.path());
    ModalResponder responder;
    // exec() blocks until the dialog finishes, so the clicks must come from inside its event loop,
    // and the handler has to be registered first.
    responder.handleNext([this](QDialog *dialog) {
        auto *b = qobject_cast<Browse *>(dialog);
        clickFolder(*b, withFile);
        b->findChild<QPushButton *>()->click();
    });
    QCOMPARE(browse.exec(), int(QDialog::Accepted));
    QTRY_VERIFY(!browse.isVisible());
    QCOMPARE(browse.ResultPath(), withFile + QStringLiteral("/Users.dB"));
}

void tst_Browse::folderNamesReadLeftToRightInEitherDirection()
{
    // A name that starts with a dot would read "hidden." if the tree followed a right-to-left interface.
    const QString hidden = root.filePath(QStringLiteral(".hidden"));
    QDir().mkpath(hidden);
    // Draws the row in a new dialog built under the given direction. QVERIFY returns without a
    // value and cannot be used in a lambda that returns an image, so a null image reports the
    // failure to the caller.
    const auto drawnRow = [&](Qt::LayoutDirection direction) -> QImage {
        QApplication::setLayoutDirection(direction);
        Browse browse(QStringLiteral("Users.dB"), root.path());
        browse.resize(600, 400);
        browse.show();
        auto *model = browse.findChild<QFileSystemModel *>();
        auto *tree = browse.findChild<QTreeView *>();
        // QFileSystemModel reads folders in a thread of its own, so the row may not be there as
        // soon as the dialog is shown.
        if (!QTest::qWaitFor([&] { return model->index(hidden).isValid(); }))
            return QImage();
        // visualRect() is empty for a row under a collapsed parent, so the parent is expanded and
        // the row scrolled into view before the grab.
        tree->expand(model->index(root.path()));
        tree->scrollTo(model->index(hidden));
        QCoreApplication::processEvents();
        return tree->viewport()->grab(tree->visualRect(model->index(hidden))).toImage();
    };
    const QImage leftToRight = drawnRow(Qt::LeftToRight);
    const QImage rightToLeft = drawnRow(Qt::RightToLeft);
    // The direction belongs to the whole application. It is restored before the checks, since a
    // failing check returns at once and would leave it set for later code.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(!leftToRight.isNull() && !rightToLeft.isNull());
    QCOMPARE(rightToLeft, leftToRight);
}

QTEST_MAIN(tst_Browse)
#include "tst_browse.moc"
