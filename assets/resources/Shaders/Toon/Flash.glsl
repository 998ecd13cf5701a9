// A character in the instant it is hit.
#define RIM
#include "Shared/Toon"
#pragma property _FlashColor 1 1 1 0.7
