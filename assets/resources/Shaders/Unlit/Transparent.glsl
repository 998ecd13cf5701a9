// Markers, rings and other see-through pictures in the world.
#pragma blend
#pragma depth test
#pragma two_sided
#include "Shared/Unlit"
