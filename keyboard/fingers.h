#pragma once

#include <QString>
#include <QStringList>

class QGraphicsScene;
class QGraphicsView;

// Finger numbers: 0 thumb, 1 index, 2 middle, 3 ring, 4 little. Hands: 0 left, 1 right.

// Colour names indexed by finger 1 to 4, then 5 for the Shift keys and 6 for the Ctrl keys; the thumb (0) has none.
extern const QStringList FingerColours;

// Writes the finger and hand that type the key at (row, col) of its key name. A column the table does not list
// leaves *finger as it is; rows other than 1 to 4 and the space bar (5, 5) leave both untouched.
void FingerForKey(int row, int col, int *finger, int *hand);

// Adds the hand picture (mirrored for side -1, the left hand) and, for fingers 1 to 4, a dot of the finger's
// colour on its fingertip to the scene, and shows the scene in the view.
void DrawHandImage(QString picture, int side, int finger, QGraphicsView *view, QGraphicsScene *scene);
