// Light that only brightens what is behind it.
#pragma blend
#pragma depth test
#pragma two_sided
#define ADDITIVE
#include "Shared/Unlit"
