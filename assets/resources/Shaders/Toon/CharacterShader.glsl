// Heroes, minions and structures.
#define RIM
#include "Shared/Toon"
