// A character seen through, as in a bush. Only its nearest surface shows, not its insides.
#pragma blend
#pragma depth nearest
#define RIM
#include "Shared/Toon"
#pragma property _Color 1 1 1 0.5
