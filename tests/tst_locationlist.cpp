#include "app/locationlist.h"
#include "support/testinit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QtTest>

namespace {
// Deep enough to be far wider than the list, down to a folder named in Arabic.
const QString LongPath
    = QStringLiteral("/home/shared/a-folder-with-a-rather-long-name/another-folder/مجلد المستخدمين/Users.dB");

// The entry's text as the closed list draws it: the pixels in which the list differs from itself showing an
// entry without text, cut to their bounds.
QImage drawnText(LocationList &list, int entry, int blank)
{
    list.setCurrentIndex(blank);
    const QImage without = list.grab().toImage();
    list.setCurrentIndex(entry);
    const QImage with = list.grab().toImage();
    QRect ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return with.copy(ink).convertToFormat(QImage::Format_Grayscale8);
}

// An entry's text as the open list draws it: the pixels of its row that differ from the row's background, cut to
// their bounds.
QImage drawnRow(LocationList &list, int entry)
{
    list.showPopup();
    QAbstractItemView *view = list.view();
    const QImage row = view->viewport()->grab(view->visualRect(view->model()->index(entry, 0))).toImage();
    list.hidePopup();
    QRect ink;
    for (int y = 0; y < row.height(); ++y) {
        for (int x = 0; x < row.width(); ++x) {
            if (row.pixel(x, y) != row.pixel(0, 0))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return row.copy(ink).convertToFormat(QImage::Format_Grayscale8);
}

// Whether two drawings of text are the same, but for the antialiasing of a fraction of a pixel's shift.
bool sameDrawing(const QImage &a, const QImage &b)
{
    if (qAbs(a.width() - b.width()) > 1 || qAbs(a.height() - b.height()) > 1)
        return false;
    int differing = 0;
    for (int y = 0; y < qMin(a.height(), b.height()); ++y) {
        for (int x = 0; x < qMin(a.width(), b.width()); ++x)
            differing += qAbs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96;
    }
    return differing * 20 < a.width() * a.height();
}
} // namespace

// The users-database location list: paths read left to right, elided in the middle, with their tooltip.
class tst_LocationList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void cleanup() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    void pathReadsLeftToRightWithItsMiddleLeftOut_data();
    void pathReadsLeftToRightWithItsMiddleLeftOut();
    void openListShowsPathsLeftToRight();
    void pathsCarryThemselvesAsTooltip();
};

void tst_LocationList::pathReadsLeftToRightWithItsMiddleLeftOut_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void tst_LocationList::pathReadsLeftToRightWithItsMiddleLeftOut()
{
    // The interface's direction is the application's, as the language switch sets it.
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setLayoutDirection(direction);
    LocationList list;
    list.addItems({ QString(), LongPath });
    list.resize(300, 30);
    const QImage shown = drawnText(list, 1, 0);
    // The whole path, drawn in a list wide enough for it in a left-to-right interface.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    LocationList wide;
    wide.addItems({ QString(), LongPath });
    wide.resize(2000, 30);
    const QImage whole = drawnText(wide, 1, 0);

    // It fits, and its start and its end are those of the whole path in their order, whatever the direction.
    QVERIFY(shown.width() < list.width() - 40);
    QVERIFY(shown.width() < whole.width() / 2);
    constexpr int Start = 60;
    constexpr int End = 70;
    QVERIFY(sameDrawing(shown.copy(0, 0, Start, shown.height()), whole.copy(0, 0, Start, whole.height())));
    QVERIFY(sameDrawing(shown.copy(shown.width() - End, 0, End, shown.height()),
        whole.copy(whole.width() - End, 0, End, whole.height())));
}

void tst_LocationList::openListShowsPathsLeftToRight()
{
    // The path's row in the open list of a right-to-left interface is drawn as in a left-to-right one.
    const QString path = QStringLiteral("/home/shared/مجلد المستخدمين/Users.dB");
    LocationList left;
    left.addItems({ QStringLiteral("Localhost"), path });
    left.resize(300, 30);
    left.show();
    const QImage leftToRight = drawnRow(left, 1);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    LocationList right;
    right.addItems({ QStringLiteral("Localhost"), path });
    right.resize(300, 30);
    right.show();
    const QImage rightToLeft = drawnRow(right, 1);
    QVERIFY(!leftToRight.isNull());
    QVERIFY(sameDrawing(rightToLeft, leftToRight));
}

void tst_LocationList::pathsCarryThemselvesAsTooltip()
{
    LocationList list;
    list.addItems({ QStringLiteral("Localhost"), LongPath });
    list.addItem(QStringLiteral("C:\\Users\\Shared\\Users.dB"));
    QCOMPARE(list.itemData(0, Qt::ToolTipRole).toString(), QString());
    QCOMPARE(list.itemData(1, Qt::ToolTipRole).toString(), LongPath);
    QCOMPARE(list.itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("C:\\Users\\Shared\\Users.dB"));
    // The closed list shows the chosen path's whole text as its own tooltip.
    QCOMPARE(list.toolTip(), QString());
    list.setCurrentIndex(1);
    QCOMPARE(list.toolTip(), LongPath);
    list.setCurrentIndex(0);
    QCOMPARE(list.toolTip(), QString());
}

QTEST_MAIN(tst_LocationList)
#include "tst_locationlist.moc"
