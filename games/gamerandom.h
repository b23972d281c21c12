#pragma once

// The games draw from Qt's process-wide qrand() sequence: only the falling-keys game seeds it, so the space
// game repeats its random choices from run to run unless a falling-keys game was played before it.
int GameRandom();
