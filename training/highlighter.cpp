/*
 * Paints single letters of a text document from three sets of marks: wrong, correct and current.
 * Adding a mark clears its position in all three sets, stores it and repaints the whole document,
 * for which Qt calls highlightBlock on one block after another. Each set is a pair of parallel
 * lists, columns and lines, so an index must mean the same mark in both. Removing or clearing
 * marks leaves the screen as it was until the next repaint.
 */
#include "training/highlighter.h"

#include "storage/globals.h"

#include <QBrush>
#include <QFont>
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

// Removes the entry of the pair that sits at (line, column), if any.
void RemoveFromPair(QList<int> &columns, QList<int> &lines, int line, int column)
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i) == column && lines.at(i) == line) {
            columns.removeAt(i);
            lines.removeAt(i);
            return;
        }
    }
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

void Highlighter::AddMark(QList<int> &columns, QList<int> &lines, int line, int column)
{
    // highlightBlock counts up from here during rehighlight; without the reset the marks would be
    // compared with line numbers that are too high.
    BlockCounter = 0;
    RemoveMark(line, column);
    columns.append(column);
    lines.append(line);
    rehighlight();
}

void Highlighter::RemoveMark(int line, int column)
{
    RemoveFromPair(WrongColumns, WrongLines, line, column);
    RemoveFromPair(CurrentColumns, CurrentLines, line, column);
    RemoveFromPair(CorrectColumns, CorrectLines, line, column);
}

void Highlighter::ClearMarks()
{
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
    const int line = BlockCounter;
    const QTextCharFormat wrong = MarkFormat(WrongFore, WrongBack);
    const QTextCharFormat correct = MarkFormat(CorrectFore, CorrectBack);
    const QTextCharFormat current = MarkFormat(CurrentFore, CurrentBack);
    const int longest = qMax(WrongColumns.size(), qMax(CorrectColumns.size(), CurrentColumns.size()));
    for (int i = 0; i < longest; ++i) {
        if (i < WrongColumns.size() && WrongLines.at(i) == line) {
            setFormat(WrongColumns.at(i), 1, wrong);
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
    ++BlockCounter;
}
