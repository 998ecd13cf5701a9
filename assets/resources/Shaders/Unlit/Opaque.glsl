// Solid surfaces whose light is already in their colours. The cheapest there is.
#define OPAQUE
#include "Shared/Unlit"
