/*
 * Keeps three pairs of parallel lists (column and line, for wrong, current and correct marks) and
 * turns them into letter formats when Qt calls highlightBlock. The three Add methods share
 * AddMark, which first clears the position and then either redraws at once or leaves that to
 * ReleaseRedraws. Redraw picks between a whole pass, which counts lines with BlockCounter, and a
 * pass over ChangedLines, which looks lines up in the tables that the last whole pass built.
 */
#include "training/highlighter.h"

#include "storage/globals.h"

#include <QBrush>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

namespace {

QTextCharFormat MarkFormat(const QColor &fore, const QColor &back)
{
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    format.setForeground(QBrush(fore, Qt::SolidPattern));
    format.setBackground(QBrush(back, Qt::SolidPattern));
    return format;
}

// Removes the entry of the pair that sits at (line, column), if any; whether there was one.
bool RemoveFromPair(QList<int> &columns, QList<int> &lines, int line, int column)
{
    // Index i must name the same mark in both lists, so both entries go together; removing from
    // one alone would shift every later pair.
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i) == column && lines.at(i) == line) {
            columns.removeAt(i);
            lines.removeAt(i);
            return true;
        }
    }
    return false;
}

} // namespace

Highlighter::Highlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
    , CurrentFore(HighlightCurrentFore)
    , CurrentBack(HighlightCurrentBack)
    , WrongFore(HighlightWrongFore)
    , WrongBack(HighlightWrongBack)
    , CorrectFore(HighlightCorrectFore)
    , CorrectBack(HighlightCorrectBack)
{
    // A changed text (not the formats that a redraw sets) counts its lines anew at the next redraw.
    connect(document, &QTextDocument::contentsChange, this, [this] {
        // Setting formats also makes the document report a change. Without this guard each redraw
        // would ask for another whole one.
        if (!Redrawing)
            WholeRedrawDue = true;
    });
}

void Highlighter::AddCorrectMark(int line, int column)
{
    AddMark(CorrectColumns, CorrectLines, line, column);
}

void Highlighter::AddWrongMark(int line, int column)
{
    AddMark(WrongColumns, WrongLines, line, column);
}

void Highlighter::AddCurrentMark(int line, int column)
{
    AddMark(CurrentColumns, CurrentLines, line, column);
}

// Clearing the position first keeps one mark per letter: a letter marked current and then wrong
// ends up only in the wrong lists.
void Highlighter::AddMark(QList<int> &columns, QList<int> &lines, int line, int column)
{
    BlockCounter = 0;
    RemoveMark(line, column);
    columns.append(column);
    lines.append(line);
    if (!ChangedLines.contains(line))
        ChangedLines.append(line);
    RedrawDue = true;
    if (!RedrawsHeld)
        Redraw();
}

void Highlighter::HoldRedraws()
{
    RedrawsHeld = true;
}

// The hold is a flag, not a count, so one release ends any number of holds. If no mark was added
// since the last redraw, nothing is drawn.
void Highlighter::ReleaseRedraws()
{
    RedrawsHeld = false;
    if (RedrawDue)
        Redraw();
}

void Highlighter::Redraw()
{
    Redrawing = true;
    if (WholeRedrawDue) {
        rehighlight();
        IndexLines();
        WholeRedrawDue = false;
    } else {
        // Each changed line's block alone; Qt goes on to the next block by itself where a block state changed.
        RedrawingLines = true;
        for (const int line : qAsConst(ChangedLines)) {
            if (line >= 0 && line < LineBlocks.size())
                rehighlightBlock(document()->findBlockByNumber(LineBlocks.at(line)));
        }
        RedrawingLines = false;
        // The same end value as after a whole redraw that started at 0: the number of non-empty
        // blocks.
        BlockCounter = LineBlocks.size();
    }
    ChangedLines.clear();
    RedrawDue = false;
    Redrawing = false;
}

// For the blocks "ab", "" and "cd", BlockLines becomes 0, -1, 1 and LineBlocks becomes 0, 2.
void Highlighter::IndexLines()
{
    LineBlocks.clear();
    BlockLines.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty()) {
            BlockLines.append(-1);
        } else {
            BlockLines.append(LineBlocks.size());
            LineBlocks.append(block.blockNumber());
        }
    }
}

void Highlighter::RemoveMark(int line, int column)
{
    // The single | is deliberate: it runs all three removals, whereas || would stop at the first
    // hit.
    const bool removed = RemoveFromPair(WrongColumns, WrongLines, line, column)
        | RemoveFromPair(CurrentColumns, CurrentLines, line, column)
        | RemoveFromPair(CorrectColumns, CorrectLines, line, column);
    if (removed && !ChangedLines.contains(line))
        ChangedLines.append(line);
}

// The lines that lose their colours are not noted one by one; the whole redraw flag covers them.
// RedrawDue stays as it is, so clearing alone does not make ReleaseRedraws draw.
void Highlighter::ClearMarks()
{
    WholeRedrawDue = true;
    ChangedLines.clear();
    WrongColumns.clear();
    WrongLines.clear();
    CurrentColumns.clear();
    CurrentLines.clear();
    CorrectColumns.clear();
    CorrectLines.clear();
}

int Highlighter::PendingMarkCount() const
{
    return WrongColumns.size() + CurrentColumns.size();
}

void Highlighter::highlightBlock(const QString &text)
{
    if (text.isEmpty())
        return;
    // In a line redraw Qt may run on into following blocks, so a running count would be off; the
    // line comes from the block's number instead.
    if (RedrawingLines) {
        ApplyMarks(BlockLines.value(currentBlock().blockNumber(), -1));
        return;
    }
    ApplyMarks(BlockCounter);
    ++BlockCounter;
}

void Highlighter::ApplyMarks(int line)
{
    const QTextCharFormat wrong = MarkFormat(WrongFore, WrongBack);
    const QTextCharFormat correct = MarkFormat(CorrectFore, CorrectBack);
    const QTextCharFormat current = MarkFormat(CurrentFore, CurrentBack);
    const int longest = qMax(WrongColumns.size(), qMax(CorrectColumns.size(), CurrentColumns.size()));
    for (int i = 0; i < longest; ++i) {
        if (i < WrongColumns.size() && WrongLines.at(i) == line) {
            setFormat(WrongColumns.at(i), 1, wrong);
            // A block without a state has -1, so its first mark changes the state and Qt then
            // highlights the next block too.
            setCurrentBlockState(0);
        }
        if (i < CorrectColumns.size() && CorrectLines.at(i) == line) {
            setFormat(CorrectColumns.at(i), 1, correct);
            setCurrentBlockState(0);
        }
        if (i < CurrentColumns.size() && CurrentLines.at(i) == line) {
            setFormat(CurrentColumns.at(i), 1, current);
            setCurrentBlockState(0);
        }
    }
}
