/*
 * Adds marks to small in-memory documents through Highlighter and reads back both its public mark
 * lists and the colours that reach the text layout. Marks are given by line and column, while
 * formatAt reads by block and character, so the tests also fix how the two numberings map to each
 * other. Adding a mark draws it unless redraws are held; removing or clearing changes the lists
 * alone, so lists and colours may differ for a while and are checked separately. Each test builds
 * its own document and highlighter, and no marks carry over.
 */
#include "storage/globals.h"
#include "support/testinit.h"
#include "training/highlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

// The format the highlighter gave the character at pos of the block; an invalid format when none.
QTextCharFormat formatAt(const QTextDocument &document, int blockNumber, int pos)
{
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    // The colours lie in the layout's format ranges, not in the character formats stored in the
    // document, so a text cursor would not find them here.
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        // The end is exclusive: a range with start 2 and length 1 holds position 2 but not 3. The
        // first range that holds pos wins.
        if (pos >= range.start && pos < range.start + range.length)
            return range.format;
    }
    return QTextCharFormat();
}

QColor foregroundAt(const QTextDocument &document, int blockNumber, int pos)
{
    const QTextCharFormat format = formatAt(document, blockNumber, pos);
    // Without a foreground property, foreground() still gives a brush with a valid black colour.
    // The invalid QColor keeps "not marked" apart from "marked in black".
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
}

} // namespace

class tst_Highlighter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initHarfixTest(); }
    void marksGetTheirColoursInBold();
    void aMarkOfAnotherKindReplacesTheOneAtItsPosition();
    void removingOrClearingDoesNotRedraw();
    void linesCountOnlyNonEmptyBlocks();
    void aMarkRedrawsEveryLineWhoseMarksChanged();
    void heldMarksAreDrawnTogetherAtTheRelease();
    void pendingMarksAreWrongPlusCurrent();
};

void tst_Highlighter::marksGetTheirColoursInBold()
{
    QTextDocument document(QStringLiteral("abcdef"));
    Highlighter highlighter(&document);
    highlighter.AddCorrectMark(0, 0);
    highlighter.AddWrongMark(0, 2);
    highlighter.AddCurrentMark(0, 4);

    const QTextCharFormat correct = formatAt(document, 0, 0);
    QCOMPARE(correct.foreground().color(), HighlightCorrectFore);
    QCOMPARE(correct.background().color(), HighlightCorrectBack);
    QCOMPARE(correct.fontWeight(), int(QFont::Bold));
    const QTextCharFormat wrong = formatAt(document, 0, 2);
    QCOMPARE(wrong.foreground().color(), HighlightWrongFore);
    QCOMPARE(wrong.background().color(), HighlightWrongBack);
    const QTextCharFormat current = formatAt(document, 0, 4);
    QCOMPARE(current.foreground().color(), HighlightCurrentFore);
    QCOMPARE(current.background().color(), HighlightCurrentBack);
    // A brush can carry the right colour and still paint nothing when its style is NoBrush, so the
    // style is checked too.
    QCOMPARE(current.background().style(), Qt::SolidPattern);
    // One character each.
    QVERIFY(!foregroundAt(document, 0, 1).isValid());
    QVERIFY(!foregroundAt(document, 0, 5).isValid());
}

void tst_Highlighter::aMarkOfAnotherKindReplacesTheOneAtItsPosition()
{
    QTextDocument document(QStringLiteral("abcdef"));
    Highlighter highlighter(&document);
    highlighter.AddCurrentMark(0, 1);
    highlighter.AddCorrectMark(0, 1);
    QCOMPARE(highlighter.CurrentColumns.size(), 0);
    QCOMPARE(highlighter.CorrectColumns, QList<int>({ 1 }));
    QCOMPARE(foregroundAt(document, 0, 1), HighlightCorrectFore);

    // Start on a run that had begun: the current mark takes the correct one's place.
    highlighter.AddCurrentMark(0, 1);
    QCOMPARE(highlighter.CorrectColumns.size(), 0);
    QCOMPARE(highlighter.CurrentLines, QList<int>({ 0 }));
    QCOMPARE(foregroundAt(document, 0, 1), HighlightCurrentFore);

    // The same column on another line is another position.
    highlighter.AddWrongMark(1, 1);
    QCOMPARE(highlighter.CurrentColumns.size(), 1);
    QCOMPARE(highlighter.WrongColumns.size(), 1);
}

void tst_Highlighter::removingOrClearingDoesNotRedraw()
{
    QTextDocument document(QStringLiteral("abcdef"));
    Highlighter highlighter(&document);
    highlighter.AddWrongMark(0, 0);
    highlighter.AddCurrentMark(0, 3);

    highlighter.RemoveMark(0, 5);
    // Nothing is marked at column 5, so the removal changes nothing: one wrong and one current
    // mark remain.
    QCOMPARE(highlighter.WrongColumns.size() + highlighter.CurrentColumns.size(), 2);

    highlighter.RemoveMark(0, 3);
    QCOMPARE(highlighter.CurrentColumns.size(), 0);
    // The list is already empty, but the colour stays on the text until a later mark causes a
    // redraw.
    QCOMPARE(foregroundAt(document, 0, 3), HighlightCurrentFore);

    highlighter.ClearMarks();
    QCOMPARE(highlighter.PendingMarkCount(), 0);
    QCOMPARE(foregroundAt(document, 0, 0), HighlightWrongFore);
    // The next mark redraws the whole document, and the old colours go.
    highlighter.AddCorrectMark(0, 5);
    QVERIFY(!foregroundAt(document, 0, 0).isValid());
    QVERIFY(!foregroundAt(document, 0, 3).isValid());
    QCOMPARE(foregroundAt(document, 0, 5), HighlightCorrectFore);
}

void tst_Highlighter::linesCountOnlyNonEmptyBlocks()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("\nabc\n\n\ndef\n\nghi"));
    Highlighter highlighter(&document);
    // Let Qt run the first highlighting that attaching to a document queues.
    QCoreApplication::processEvents();
    highlighter.AddWrongMark(2, 1);
    highlighter.AddCorrectMark(0, 0);
    QCOMPARE(foregroundAt(document, 6, 1), HighlightWrongFore);
    QCOMPARE(foregroundAt(document, 1, 0), HighlightCorrectFore);
    QVERIFY(!foregroundAt(document, 4, 1).isValid());

    // After a new text the next mark counts the lines from block 0 again.
    document.setPlainText(QStringLiteral("xyz\nuvw\nrst"));
    QCoreApplication::processEvents();
    highlighter.AddCurrentMark(1, 2);
    QCOMPARE(highlighter.BlockCounter, 3);
    QCOMPARE(foregroundAt(document, 1, 2), HighlightCurrentFore);
    QCOMPARE(foregroundAt(document, 2, 1), HighlightWrongFore);
}

void tst_Highlighter::aMarkRedrawsEveryLineWhoseMarksChanged()
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("abc\n\ndef\nghi"));
    Highlighter highlighter(&document);
    highlighter.AddCorrectMark(0, 0);
    highlighter.AddCurrentMark(0, 1);
    highlighter.AddWrongMark(2, 2);

    // Moving the current mark to the next line, as Enter does: the old one goes, the marks of other lines stay.
    highlighter.RemoveMark(0, 1);
    highlighter.AddCurrentMark(1, 0);
    QVERIFY(!foregroundAt(document, 0, 1).isValid());
    QCOMPARE(foregroundAt(document, 0, 0), HighlightCorrectFore);
    QCOMPARE(foregroundAt(document, 2, 0), HighlightCurrentFore);
    QCOMPARE(foregroundAt(document, 3, 2), HighlightWrongFore);
    // Still the three non-empty blocks after four added marks: repeated redraws must not add up in
    // the counter.
    QCOMPARE(highlighter.BlockCounter, 3);

    // A new text: the next mark counts its lines anew.
    document.setPlainText(QStringLiteral("\nxyz\nuvw"));
    highlighter.ClearMarks();
    highlighter.AddCorrectMark(1, 1);
    QCOMPARE(foregroundAt(document, 2, 1), HighlightCorrectFore);
    QVERIFY(!foregroundAt(document, 1, 0).isValid());
}

void tst_Highlighter::heldMarksAreDrawnTogetherAtTheRelease()
{
    QTextDocument document(QStringLiteral("abcdef"));
    Highlighter highlighter(&document);
    highlighter.AddCurrentMark(0, 0);
    highlighter.HoldRedraws();
    highlighter.AddCorrectMark(0, 0);
    highlighter.AddCurrentMark(0, 1);
    // Holding delays the drawing alone. The lists change at once, so the correct mark has already
    // replaced the current one while the old colour is still shown.
    QCOMPARE(highlighter.CorrectColumns, QList<int>({ 0 }));
    QCOMPARE(foregroundAt(document, 0, 0), HighlightCurrentFore);
    QVERIFY(!foregroundAt(document, 0, 1).isValid());

    highlighter.ReleaseRedraws();
    QCOMPARE(foregroundAt(document, 0, 0), HighlightCorrectFore);
    QCOMPARE(foregroundAt(document, 0, 1), HighlightCurrentFore);
    // Nothing held, nothing to draw: a second release changes nothing; later marks are drawn at once again.
    highlighter.ReleaseRedraws();
    highlighter.AddWrongMark(0, 2);
    QCOMPARE(foregroundAt(document, 0, 2), HighlightWrongFore);
}

void tst_Highlighter::pendingMarksAreWrongPlusCurrent()
{
    QTextDocument document(QStringLiteral("abcdef"));
    Highlighter highlighter(&document);
    highlighter.AddWrongMark(0, 0);
    highlighter.AddWrongMark(0, 1);
    highlighter.AddCurrentMark(0, 2);
    highlighter.AddCorrectMark(0, 3);
    // Two wrong marks and one current mark make 3; the correct mark at column 3 does not count.
    QCOMPARE(highlighter.PendingMarkCount(), 3);
}

// The class with Q_OBJECT is declared in this .cpp, so its generated .moc has to be included after
// it, or the meta-object code is missing at link time.
QTEST_MAIN(tst_Highlighter)
#include "tst_highlighter.moc"
