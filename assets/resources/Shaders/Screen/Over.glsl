// Lays a picture with see-through parts over what is there.
#pragma blend
#include "Screen/Copy"
