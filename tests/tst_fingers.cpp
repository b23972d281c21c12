/*
 * Checks which finger and hand belong to a key position, and what DrawHandImage puts into a scene
 * for a given picture, side and finger. The drawing tests pass an empty scene and a view that is
 * never shown, then inspect the items left behind. Most cases are rows of a _data function, which
 * the test of the same base name fetches by column name. Finger numbers run from 0 for the thumb
 * to 4 for the little finger, and the expected dot colours are the FingerColours entries at the
 * finger's index.
 */
#include "keyboard/fingers.h"
#include "support/testinit.h"

#include <QDir>
#include <QGraphicsEllipseItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QTest>

namespace {

// Preloaded into both outputs of FingerForKey. It lies outside the expected fingers 0 to 4 and
// hands 0 and 1, so a result still at -7 means that output was not written.
constexpr int Untouched = -7;

int countOf(QGraphicsScene &scene, int type)
{
    int count = 0;
    for (const QGraphicsItem *item : scene.items())
        count += item->type() == type ? 1 : 0;
    return count;
}

// Returns the topmost ellipse, as items() lists in descending stacking order by default, or null
// when the scene has none. Callers must check before using it.
QGraphicsEllipseItem *dotOf(QGraphicsScene &scene)
{
    for (QGraphicsItem *item : scene.items()) {
        if (auto *dot = qgraphicsitem_cast<QGraphicsEllipseItem *>(item))
            return dot;
    }
    return nullptr;
}

} // namespace

// QtTest runs the private slots in the order declared here and calls a _data slot before its
// namesake. A new test must be declared in this section to be run at all.
class tst_Fingers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }

    void fingerColoursAreIndexedByFinger();
    void keysHaveTheirFingerAndHand_data();
    void keysHaveTheirFingerAndHand();
    void handPicturesHaveTheSizesTheDotsFit();
    void pictureItemsDependOnThePicture_data();
    void pictureItemsDependOnThePicture();
    void dotsLandOnTheFingertips_data();
    void dotsLandOnTheFingertips();
    void leftHandIsTheMirroredRightHand();
    void unusablePicturesGetNoDot_data();
    void unusablePicturesGetNoDot();
};

void tst_Fingers::fingerColoursAreIndexedByFinger()
{
    QCOMPARE(FingerColours.size(), 7);
    // Index 0 is skipped on purpose: only its presence counts, through the size of 7. Entries 1 to
    // 6 must keep this order, because the finger number is the index.
    QCOMPARE(FingerColours.mid(1), QStringList({ "#859399", "#f07598", "#409ec9", "#94ba6d", "#FFF000", "#00FF00" }));
}

// Hand 0 serves the lower columns of a row and hand 1 the higher ones. Pairs such as 1,6 and 1,7
// or 3,5 and 3,6 pin both sides of a row's change of hand, which does not fall at the same column
// in each row.
void tst_Fingers::keysHaveTheirFingerAndHand_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("finger");
    QTest::addColumn<int>("hand");
    QTest::newRow("1,1") << 1 << 1 << 4 << 0;
    QTest::newRow("1,2") << 1 << 2 << 4 << 0;
    QTest::newRow("1,6") << 1 << 6 << 1 << 0;
    QTest::newRow("1,7") << 1 << 7 << 1 << 1;
    QTest::newRow("1,13") << 1 << 13 << 4 << 1;
    QTest::newRow("2,6") << 2 << 6 << 1 << 0;
    QTest::newRow("2,7") << 2 << 7 << 1 << 1;
    QTest::newRow("2,12") << 2 << 12 << 4 << 1;
    QTest::newRow("3,1") << 3 << 1 << 4 << 0;
    QTest::newRow("3,5") << 3 << 5 << 1 << 0;
    QTest::newRow("3,6") << 3 << 6 << 1 << 1;
    QTest::newRow("3,10") << 3 << 10 << 4 << 1;
    QTest::newRow("4,2") << 4 << 2 << 3 << 0;
    QTest::newRow("4,3") << 4 << 3 << 2 << 0;
    QTest::newRow("4,4") << 4 << 4 << 2 << 0;
    QTest::newRow("4,5") << 4 << 5 << 1 << 0;
    QTest::newRow("4,6") << 4 << 6 << 1 << 1;
    QTest::newRow("4,11") << 4 << 11 << 4 << 1;
    QTest::newRow("space bar") << 5 << 5 << 0 << 0;
    // Positions outside the table: the finger stays, the hand follows the row's threshold.
    QTest::newRow("2,13") << 2 << 13 << Untouched << 1;
    QTest::newRow("3,0") << 3 << 0 << Untouched << 0;
    QTest::newRow("4,12") << 4 << 12 << Untouched << 1;
    QTest::newRow("1,14") << 1 << 14 << Untouched << 1;
    // Rows other than the four letter rows and the space bar: nothing written.
    QTest::newRow("5,4") << 5 << 4 << Untouched << Untouched;
    QTest::newRow("0,0") << 0 << 0 << Untouched << Untouched;
    QTest::newRow("6,1") << 6 << 1 << Untouched << Untouched;
}

void tst_Fingers::keysHaveTheirFingerAndHand()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, finger);
    QFETCH(int, hand);
    int gotFinger = Untouched;
    int gotHand = Untouched;
    // The two outputs are judged separately: for 2,13 the finger must stay at -7 while the hand
    // still becomes 1.
    FingerForKey(row, col, &gotFinger, &gotHand);
    QCOMPARE(gotFinger, finger);
    QCOMPARE(gotHand, hand);
}

void tst_Fingers::handPicturesHaveTheSizesTheDotsFit()
{
    // The dot rectangles expected further down only fit a picture of this size. A picture that
    // fails to load has size 0 x 0 and fails here too.
    QCOMPARE(QImage(QStringLiteral(":/images/hand3d1s.jpg")).size(), QSize(199, 173));
    QCOMPARE(QImage(QStringLiteral(":/images/handlocationB.jpg")).size(), QSize(457, 306));
}

void tst_Fingers::pictureItemsDependOnThePicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("finger");
    QTest::addColumn<int>("pixmaps");
    QTest::addColumn<int>("dots");
    QTest::newRow("hand, thumb") << ":/images/hand3d1s.jpg" << 0 << 1 << 0;
    QTest::newRow("hand, middle") << ":/images/hand3d1s.jpg" << 2 << 1 << 1;
    QTest::newRow("hand, beyond little") << ":/images/hand3d1s.jpg" << 5 << 1 << 0;
    // Same finger as the first row, so the second pixmap can only come from the picture.
    QTest::newRow("resting hands") << ":/images/handlocationB.jpg" << 0 << 2 << 0;
}

void tst_Fingers::pictureItemsDependOnThePicture()
{
    QFETCH(QString, picture);
    QFETCH(int, finger);
    QFETCH(int, pixmaps);
    QFETCH(int, dots);
    QGraphicsScene scene;
    QGraphicsView view;
    view.resize(201, 175);
    DrawHandImage(picture, 1, finger, &view, &scene);
    // The total is compared as well as the two counts by type, since an item of a third type would
    // show up only here.
    QCOMPARE(scene.items().size(), pixmaps + dots);
    QCOMPARE(countOf(scene, QGraphicsPixmapItem::Type), pixmaps);
    QCOMPARE(countOf(scene, QGraphicsEllipseItem::Type), dots);
    QCOMPARE(view.scene(), &scene);
}

// The left hand's rectangles mirror the right hand's: the two x values of a finger add up to 183,
// for example 34 + 149 for the index finger and 162 + 21 for the little one. Heights and colours
// stay the same.
void tst_Fingers::dotsLandOnTheFingertips_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("finger");
    QTest::addColumn<QRectF>("dot");
    QTest::addColumn<QString>("colour");
    QTest::newRow("right index") << 1 << 1 << QRectF(34, 23.25, 20, 20) << "#859399";
    QTest::newRow("right middle") << 1 << 2 << QRectF(84, 24.5, 20, 20) << "#f07598";
    QTest::newRow("right ring") << 1 << 3 << QRectF(124, 36.75, 20, 20) << "#409ec9";
    QTest::newRow("right little") << 1 << 4 << QRectF(162, 49.5, 20, 20) << "#94ba6d";
    QTest::newRow("side 0 is right") << 0 << 1 << QRectF(34, 23.25, 20, 20) << "#859399";
    QTest::newRow("left index") << -1 << 1 << QRectF(149, 23.25, 20, 20) << "#859399";
    QTest::newRow("left middle") << -1 << 2 << QRectF(99, 24.5, 20, 20) << "#f07598";
    QTest::newRow("left ring") << -1 << 3 << QRectF(59, 36.75, 20, 20) << "#409ec9";
    QTest::newRow("left little") << -1 << 4 << QRectF(21, 49.5, 20, 20) << "#94ba6d";
}

void tst_Fingers::dotsLandOnTheFingertips()
{
    QFETCH(int, side);
    QFETCH(int, finger);
    QFETCH(QRectF, dot);
    QFETCH(QString, colour);
    QGraphicsScene scene;
    QGraphicsView view;
    view.resize(201, 175);
    DrawHandImage(QStringLiteral(":/images/hand3d1s.jpg"), side, finger, &view, &scene);
    QGraphicsEllipseItem *item = dotOf(scene);
    // Leaves the test when there is no dot, so the null pointer is not used below.
    QVERIFY(item);
    // rect() is in the item's own coordinates, so the place is expected in the rectangle itself
    // and not in the item's pos().
    QCOMPARE(item->rect(), dot);
    QCOMPARE(item->brush().color(), QColor(colour));
    QCOMPARE(item->brush().style(), Qt::SolidPattern);
    QCOMPARE(item->pen().color(), QColor(Qt::black));
    QCOMPARE(item->pen().width(), 1);
}

void tst_Fingers::leftHandIsTheMirroredRightHand()
{
    QGraphicsScene right;
    QGraphicsScene left;
    QGraphicsView view;
    // Finger 0 gets no dot, so the pixmap is the only item in each scene and constFirst() in the
    // helper below is sure to find it.
    DrawHandImage(QStringLiteral(":/images/hand3d1s.jpg"), 1, 0, &view, &right);
    DrawHandImage(QStringLiteral(":/images/hand3d1s.jpg"), -1, 0, &view, &left);
    const auto pictureOf = [](QGraphicsScene &scene) {
        return qgraphicsitem_cast<QGraphicsPixmapItem *>(scene.items().constFirst())->pixmap().toImage();
    };
    const QImage drawn = pictureOf(right);
    QCOMPARE(drawn.format(), QImage::Format_RGB32);
    QCOMPARE(pictureOf(left), drawn.mirrored(true, false));
    // Without this a symmetric or blank picture would pass the comparison above even if nothing
    // were mirrored.
    QVERIFY(drawn != drawn.mirrored(true, false));
}

void tst_Fingers::unusablePicturesGetNoDot_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pixmaps");
    // QSize() is invalid and marks the row for which no file is written. The other two rows each
    // exceed in one direction only, so width and height are tested apart.
    QTest::newRow("missing") << QSize() << 0;
    QTest::newRow("too wide") << QSize(601, 100) << 2;
    QTest::newRow("too high") << QSize(100, 801) << 2;
}

void tst_Fingers::unusablePicturesGetNoDot()
{
    QFETCH(QSize, size);
    QFETCH(int, pixmaps);
    const QString path = QDir(qEnvironmentVariable("HARFIX_SCRATCH", QDir::tempPath())).filePath("picture.png");
    // The rows share one file name, and a file left by an earlier run would otherwise turn up in
    // the "missing" row.
    QFile::remove(path);
    if (size.isValid()) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QVERIFY(picture.save(path));
    }
    // Finger 2 does get a dot on the hand picture, so its absence here is due to the picture. Each
    // side has its own scene, or the counts would add up.
    for (int side : { 1, -1 }) {
        QGraphicsScene scene;
        QGraphicsView view;
        view.resize(201, 175);
        DrawHandImage(path, side, 2, &view, &scene);
        QCOMPARE(countOf(scene, QGraphicsPixmapItem::Type), pixmaps);
        QCOMPARE(countOf(scene, QGraphicsEllipseItem::Type), 0);
        // The view receives the scene even when the picture is missing and the scene stays empty.
        QCOMPARE(view.scene(), &scene);
    }
}

QTEST_MAIN(tst_Fingers)
#include "tst_fingers.moc"
