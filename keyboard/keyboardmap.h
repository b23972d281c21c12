#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCloseEvent;

// The keyboard model: scan code -> key name -> key caption of the translation installed when the object was
// built. Created with its window it is also the key picker on which the keys of a game are chosen.
class KeyBoardMap : public QDialog
{
    Q_OBJECT

public:
    explicit KeyBoardMap(bool withUi, QWidget *parent = nullptr);
    ~KeyBoardMap() override;

    // Appends the entries of scan codes 0 to 54 to the three tables; never clears them.
    void BuildKeyTables();
    static QString KeyNameFromScanCode(int scanCode);
    // The text a game compares with its key list when a key is released.
    QString CaptionFromScanCode(int scanCode) const;

    void SetGameType(int gameType);
    int GameType() const;

    // Parallel tables indexed by scan code.
    QList<int> ScanCodeList;
    QStringList KeyNameList;
    QStringList CaptionList;

    QStringList SelectedKeyList;
    int GameTypeNumber = 0;
    bool StartedFlag = false;

signals:
    void ExitKbMap(bool started, QStringList keys, int gameType);

private:
    // The caption of the extra key beside left Shift, which has no table entry.
    QString ExtraKeyCaption;
};
