// What canvases draw with.
#include "Shared/UI"
