#include "games/gamerandom.h"

#include <QtGlobal>

int GameRandom()
{
    // qrand() is deprecated, but its one shared, seedable sequence is exactly what the games rely on.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return qrand();
#pragma GCC diagnostic pop
}
