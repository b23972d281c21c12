#pragma once

#include <QColor>
#include <QList>
#include <QSyntaxHighlighter>

class QTextDocument;

// Colours single letters of the practice text: correct, wrong and the letter expected next. A mark is a
// (line, display column) pair; lines are counted over the non-empty blocks of the document.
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

    QColor CurrentFore;
    QColor CurrentBack;
    QColor WrongFore;
    QColor WrongBack;
    QColor CorrectFore;
    QColor CorrectBack;
};
