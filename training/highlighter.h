#pragma once

#include <QColor>
#include <QList>
#include <QSyntaxHighlighter>
#include <QVector>

class QTextDocument;

// Colours single letters of the practice text: correct, wrong and the letter expected next. A mark is a
// (line, display column) pair; lines are counted over the non-empty blocks of the document. Adding a mark redraws
// the whole document when it is new to the highlighter (first mark, a new text, after ClearMarks); otherwise only
// the lines whose marks changed, which shows the same as a whole redraw.
class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit Highlighter(QTextDocument *document);

    void AddCorrectMark(int line, int column);
    void AddWrongMark(int line, int column);
    void AddCurrentMark(int line, int column);
    // Removes whatever mark sits at the position; does not redraw.
    void RemoveMark(int line, int column);
    // Forgets every mark; does not redraw.
    void ClearMarks();
    // Wrong marks plus current marks.
    int PendingMarkCount() const;
    // While held, added marks are kept and drawn together at the release: one redraw for the marks of one key.
    void HoldRedraws();
    void ReleaseRedraws();

    QList<int> WrongColumns;
    QList<int> WrongLines;
    QList<int> CurrentColumns;
    QList<int> CurrentLines;
    QList<int> CorrectColumns;
    QList<int> CorrectLines;
    int BlockCounter = 0;

protected:
    void highlightBlock(const QString &text) override;

private:
    void AddMark(QList<int> &columns, QList<int> &lines, int line, int column);
    void Redraw();
    void ApplyMarks(int line);
    // Block number of every line, and line of every block (-1 for an empty block), as of the last whole redraw.
    void IndexLines();

    // Lines whose marks changed since the last redraw.
    QList<int> ChangedLines;
    bool WholeRedrawDue = true;
    bool Redrawing = false;
    bool RedrawsHeld = false;
    bool RedrawDue = false;
    bool RedrawingLines = false;
    QVector<int> LineBlocks;
    QVector<int> BlockLines;

    QColor CurrentFore;
    QColor CurrentBack;
    QColor WrongFore;
    QColor WrongBack;
    QColor CorrectFore;
    QColor CorrectBack;
};
