#pragma once

#include <QStringList>

// Shared by the game benchmarks, once the application object exists: the program's resources and names, and the
// English-interface translation file installed, so the keyboard tables give the Arabic PC layout's captions.
void SetUpGameBenchmark();
// The plain captions of these scan codes, one after the other, as many as asked for.
QStringList LayoutCaptions(int firstScanCode, int codes, int count);
