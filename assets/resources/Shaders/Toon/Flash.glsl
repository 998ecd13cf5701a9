// A character in the instant it is hit. It pales by less than half, so that a hero struck again and
// again in a crowd keeps its own colours and can still be told.
#define RIM
#include "Shared/Toon"
#pragma property _FlashColor 1 1 1 0.42
